// The time graphs sweep 200 samples (40 s with the template's dt of 0.02 s and
// 10 steps a frame) and start again at the left: each sweep's time axis reads
// the times it plots, on both pages of Go, after Go ends and after Step.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/shell/ProgramRun.h"
#include "tests/shell/ScreenText.h"
#include "toolkit/Viewports.h"

namespace {

using TimeAxisSweeps = ProgramRun;

// The numbers written under a time graph, left to right.
std::vector<double> TimeLabels(int16_t viewport) {
  const ViewportRec& v = viewports[viewport];
  const ReadText row = ReadRow(VisualPage(), v.bottom + 6, v.left - 30, v.right + 30, lightGrey);
  std::istringstream words(row.text);
  std::vector<double> numbers;
  for (double n = 0; words >> n;) numbers.push_back(n);
  return numbers;
}

// The caption centred 21 pixels below the graph.
std::string TimeCaption(int16_t viewport) {
  const ViewportRec& v = viewports[viewport];
  return ReadRow(VisualPage(), v.bottom + 21 - 4, v.left, v.right, lightGrey).text;
}

void ExpectSweepFrom(double start, const std::string& context) {
  const std::vector<double> expected = {start, start + 10, start + 20, start + 30, start + 40};
  for (int16_t v : {timeGraph1Viewport, timeGraph2Viewport}) {
    EXPECT_EQ(TimeLabels(v), expected) << context << ", graph " << v << ", clock " << simTime << " s";
    EXPECT_EQ(TimeCaption(v), "s") << context << ", graph " << v;
  }
}

// The sweep of the frame on view, from the model's clock: frames 1 to 200 of a
// run plot the first sweep (0 to 40 s), frames 201 to 400 the next, and so on.
double SweepOfTheClock() {
  const long frames = std::lround(simTime / 0.2);
  return frames >= 1 ? 40.0 * ((frames - 1) / 200) : 0;
}

// The script ends during Go, the frame last drawn on view: runs one frame apart
// end on different pages.
TEST_F(TimeAxisSweeps, ReadTheTimesOfEachSweepDuringGoOnBothPages) {
  struct Case {
    int idle;
    double start;
  } cases[] = {{198, 0}, {199, 0}, {201, 40}, {202, 40}, {279, 40}, {280, 40}, {401, 80}, {402, 80}};
  bool pageSeen[2][2] = {};
  for (const Case& c : cases) {
    SetUp();
    ScriptStart('G');
    ScriptIdle(c.idle);
    EXPECT_EQ(Run(), scriptUsedUp);
    ASSERT_EQ(SweepOfTheClock(), c.start) << "idle " << c.idle << ": clock " << simTime << " s";
    ExpectSweepFrom(c.start, "Go, idle " + std::to_string(c.idle));
    if (c.start == 40) pageSeen[c.idle > 250][VisualPage()] = true;
  }
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(pageSeen[i][0] && pageSeen[i][1]) << "second sweep on both pages";
}

// Go stopped by Escape draws the final state on page 0, whichever page held the
// last frame; Step draws on page 0 as well, and may be the frame that wraps.
TEST_F(TimeAxisSweeps, ReadTheTimesOfEachSweepAfterGoAndAfterStep) {
  for (int idle : {250, 251, 401}) {
    SetUp();
    ScriptStart('G');
    ScriptIdle(idle);
    ScriptKey(escapeKey);
    ScriptEnd();
    EXPECT_EQ(Run(), scriptUsedUp);
    ExpectSweepFrom(SweepOfTheClock(), "after Go, idle " + std::to_string(idle));
  }
  SetUp();
  ScriptStart('G');
  ScriptIdle(195);
  ScriptKey(escapeKey);
  for (int i = 0; i < 8; ++i) {  // Steps up to frame 200 and beyond
    ScriptKey('S');
    ScriptIdle(2);  // the menu's mouse read takes one: the Step ends on the other
  }
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_GT(std::lround(simTime / 0.2), 200) << "the Steps crossed into the second sweep";
  ExpectSweepFrom(40, "after Step");
}

// Values after the wrap: a click on the middle of graph 1 (sample place 100 of
// the second sweep) reads the time its axis shows there, 60 s.
TEST_F(TimeAxisSweeps, ValuesReadTheTimesOfTheSweep) {
  ScriptStart('G');
  ScriptIdle(250);
  ScriptKey(escapeKey);
  ScriptKey('V');
  ScriptClick((64 + 288) / 2, (35 + 175) / 2);  // the middle of graph 1 (64, 35, 288, 175)
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  const std::string line = ReadRow(VisualPage(), 8, 0, screenWidth - 1, white).text;
  const size_t at = line.find("time = ");
  ASSERT_NE(at, std::string::npos) << "the message line reads \"" << line << "\"";
  EXPECT_NEAR(std::stod(line.substr(at + 7)), 60, 0.5) << line;
}

}  // namespace

// A change of pace during Go keeps the sweep: the samples stay every 10 steps
// of 0.02 s, so the axis still reads from 0 in quarters of a 40 s sweep.
TEST_F(TimeAxisSweeps, AChangeOfPaceKeepsTheSweep) {
  ScriptStart('G');
  ScriptIdle(50);
  ScriptKey('+');
  ScriptIdle(20);
  ScriptKey(escapeKey);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  for (int16_t v : {timeGraph1Viewport, timeGraph2Viewport}) {
    const std::vector<double> labels = TimeLabels(v);
    ASSERT_EQ(labels.size(), 5u) << "graph " << v;
    EXPECT_NEAR(labels[0], 0, 1e-9) << "the sweep begun at 0 goes on";
    for (size_t i = 1; i < labels.size(); ++i) EXPECT_NEAR(labels[i] - labels[i - 1], 10, 0.11) << "graph " << v;
  }
}
