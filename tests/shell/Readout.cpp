// Values under the graphs: clicks in the cartoon or a graph write world
// coordinates to the message line, through the whole program.
#include <gtest/gtest.h>

#include "tests/shell/ProgramRun.h"

namespace {

using Readout = ProgramRun;

// New data first, then the options (plot type), the template data accepted,
// one frame of Go, and Values.
void ScriptValues(const char* plotTypeKey) {
  ScriptKey('N');
  ScriptText(plotTypeKey);
  ScriptKey(enterKey);
  ScriptKey(enterKey);
  ScriptKey(escapeKey);
  ScriptKey('V');
  ScriptEnd();
}

// With the template data (1.5 mm: displacement range -2..2 mm; energy range
// 0..0.1 microjoules; dt 0.02 s and 10 steps a frame: 200 samples span 40 s).
TEST_F(Readout, ClicksShowTheWorldCoordinatesOfTheirGraph) {
  struct Case {
    const char* plotTypeKey;
    int x, y;
    const char* message;
  };
  const Case cases[] = {
      {"", 336, 222, "      x = 10.02 m  :   y = 1.50 mm"},                 // cartoon
      {"", 176, 87, "      time = 20.00 s  :   y of mass 2 = 0.51 mm"},    // time graph 1
      {"", 463, 87, "      time = 20.00 s  :   y of mass 20 = 0.51 mm"},   // time graph 2
      {"1", 173, 105, "      x = 4.01 m  :   energy = 0.05 microjoules"},   // energy bars
      {"1", 176, 87, "      x = 4.13 m  :   energy = 0.06 microjoules"},    // graph 1's area
  };
  for (const Case& c : cases) {
    SetUp();
    ScriptValues(c.plotTypeKey);
    ScriptClick(c.x, c.y);
    ScriptIdle(4);  // each viewport tested reads the mouse position once more
    EXPECT_EQ(Run(), scriptUsedUp) << c.message;  // waiting for the next click
    EXPECT_TRUE(MessageLineShows(c.message));
  }
}

TEST_F(Readout, AClickOutsideTheGraphsEndsTheReadout) {
  ScriptValues("");
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_TRUE(MessageLineShows("Click inside one of the graphs to measure coordinates, outside to EXIT"));

  SetUp();
  ScriptValues("");
  ScriptClick(336, 222);
  ScriptClick(320, 100);  // the gap between the two time graphs
  ScriptKey('R');
  ScriptKey('Q');
  ScriptEnd();
  EXPECT_EQ(Run(), 0) << "the animation menu took Return after the read-out";
}

}  // namespace
