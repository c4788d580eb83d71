// The main loop's paths through the menus, driven from the program's entry.
#include <gtest/gtest.h>

#include "model/DataScreen.h"
#include "tests/shell/ProgramRun.h"

namespace {

using MainLoopFlows = ProgramRun;

// Each Go ended at once by Escape shows one frame: displayEvery steps of dt.
constexpr Real defaultFrame = 10 * 0.05;   // start-up string: dt 0.05
constexpr Real templateFrame = 10 * 0.02;  // data screen accepted unchanged: dt 0.02

TEST_F(MainLoopFlows, QuitOnTheIntroductionStillShowsTheOptionsScreen) {
  struct Case {
    unsigned char optionsKey;
    int16_t atom1, atom2;  // point indexes after the options screen
  };
  // Accepting takes the template's atom numbers 2 and 20 (points 3 and 21);
  // Escape keeps the defaults (points 2 and 20).
  for (Case c : {Case{enterKey, 3, 21}, Case{escapeKey, 2, 20}}) {
    SetUp();
    ScriptKey('Q');
    ScriptKey(c.optionsKey);
    ScriptEnd();
    EXPECT_EQ(Run(), 0) << "options key " << int(c.optionsKey);
    EXPECT_EQ(atomIndex1, c.atom1) << "options key " << int(c.optionsKey);
    EXPECT_EQ(atomIndex2, c.atom2) << "options key " << int(c.optionsKey);
  }
}

// New data under the graphs leads to the data screen and straight back into the
// graphs: had the main menu come in between, it would ignore Escape and R, take Q,
// and the run would hold no frame after the data screen.
TEST_F(MainLoopFlows, NewDataUnderTheGraphsLeadsBackIntoTheGraphs) {
  struct Case {
    const char* name;
    const char* dataKeys;  // typed on the data screen
    int16_t masses;
    Real time;
  };
  const Case cases[] = {
      {"accepted", "\r", 30, templateFrame},                  // new run, one frame
      {"escaped", "12 \x1b", 5, 2 * defaultFrame},            // old run goes on
  };
  for (const Case& c : cases) {
    SetUp();
    ScriptStart('G');
    ScriptKey(escapeKey);  // first Go: one frame
    ScriptKey('N');
    ScriptText(c.dataKeys);
    ScriptKey(escapeKey);  // Go after the data screen: one frame
    ScriptKey('R');
    ScriptKey('Q');
    ScriptEnd();
    EXPECT_EQ(Run(), 0) << c.name;
    EXPECT_EQ(massCount, c.masses) << c.name;
    EXPECT_NEAR(simTime, c.time, 1e-9) << c.name;
  }
  // The escaped screen keeps the edited, unaccepted text for its next showing.
  EXPECT_EQ(dataScreen.element[1].text, "12 ");
}

TEST_F(MainLoopFlows, ReturnKeepsTheGraphsUnderTheMainMenuAndGraphsContinuesTheRun) {
  ScriptStart('G');
  ScriptKey(escapeKey);
  ScriptKey('R');
  ScriptKey('G');
  ScriptKey(escapeKey);
  ScriptKey('R');
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);  // waiting in the main menu
  EXPECT_NEAR(simTime, 2 * defaultFrame, 1e-9);
  EXPECT_EQ(sampleIndex, 3) << "the start sample and one per frame";
  EXPECT_EQ(Pixel(608, 260), lightGrey) << "Go's frame just outside the cartoon";
  EXPECT_EQ(Pixel(288, 100), lightGrey) << "first time graph's frame";
  EXPECT_EQ(Pixel(95, 12), white) << "Graphs highlighted";
  EXPECT_EQ(Pixel(5, 12), blue) << "New data not highlighted";
}

TEST_F(MainLoopFlows, OptionsThenGraphsStartsAgainFromTimeZeroWithTheNewOptions) {
  ScriptStart('G');
  ScriptKey(escapeKey);
  ScriptKey('R');
  ScriptKey('O');
  ScriptEdits({{1, "1"}, {6, "5   "}});  // energy graph; display every 5 steps
  ScriptKey(enterKey);
  ScriptKey('G');
  ScriptKey(escapeKey);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);  // waiting in the animation menu
  EXPECT_EQ(plotType, 1);
  EXPECT_EQ(displayEvery, 5);
  EXPECT_NEAR(simTime, 5 * 0.05, 1e-9);
  EXPECT_EQ(sampleIndex, 2);
  EXPECT_EQ(Pixel(607, 100), lightGrey) << "energy graph's frame";
}

TEST_F(MainLoopFlows, StepDrawsExactlyOneFrameOnTheVisiblePage) {
  ScriptStart('G');
  ScriptKey(escapeKey);
  ScriptKey('S');
  ScriptKey(escapeKey);  // read when the frame ends: Step stops after it
  ScriptKey('R');
  ScriptKey('Q');
  ScriptEnd();
  EXPECT_EQ(Run(), 0);
  EXPECT_NEAR(simTime, 2 * defaultFrame, 1e-9);
  EXPECT_EQ(sampleIndex, 3);
}

// Help under the graphs shows the menu help; a key brings back the graphs with
// the run where it stood, and the animation menu with Help highlighted.
TEST_F(MainLoopFlows, HelpUnderTheGraphsReturnsToTheGraphs) {
  ScriptStart('G');
  ScriptKey(escapeKey);
  ScriptKey('H');
  ScriptKey('x');
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_NEAR(simTime, defaultFrame, 1e-9);
  EXPECT_EQ(Pixel(607, 260), lightGrey) << "cartoon frame";
  EXPECT_EQ(Pixel(288, 100), lightGrey) << "first time graph's frame";
  EXPECT_EQ(Pixel(630, 340), black) << "help screen gone";
  EXPECT_EQ(Pixel(365, 12), white) << "Help highlighted";
}

}  // namespace
