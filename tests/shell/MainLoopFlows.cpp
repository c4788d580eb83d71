// The main loop's paths through the menus, driven from the program's entry.
#include <gtest/gtest.h>

#include "display/OptionsScreen.h"
#include "display/DataScreen.h"
#include "tests/shell/ProgramRun.h"

namespace {

using MainLoopFlows = ProgramRun;

std::string OptionField(int k) {
  const std::string& text = optionsScreen.element[k].text;
  return text.substr(0, text.find(' '));
}

// Each Go ended at once by Escape shows one frame: displayEvery steps of dt.
// The start-up string is the data screen's, as if accepted unchanged: dt 0.02.
constexpr Real templateFrame = 10 * 0.02;

// Quit as the first choice ends the program with no options screen; any other
// choice shows it first, and whether it is accepted or left with Escape the
// run follows the masses it shows, 2 and 20 (points 3 and 21).
TEST_F(MainLoopFlows, QuitOnTheIntroductionQuitsAndTheFirstRunFollowsTheMassesShown) {
  ScriptKey('Q');
  ScriptEnd();
  EXPECT_EQ(Run(), 0) << "no screen waits after Quit";

  for (const char* optionsKeys : {"\r", "\x1b"}) {
    SetUp();
    ScriptOptionsThenQuit(optionsKeys);
    ScriptEnd();
    EXPECT_EQ(Run(), 0) << "options key " << int(optionsKeys[0]);
    EXPECT_EQ(OptionField(2), "2");
    EXPECT_EQ(OptionField(4), "20");
    EXPECT_EQ(atomIndex1, 3) << "options key " << int(optionsKeys[0]);
    EXPECT_EQ(atomIndex2, 21) << "options key " << int(optionsKeys[0]);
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
      {"escaped", "12 \x1b", 30, 2 * templateFrame},           // old run goes on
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
  EXPECT_NEAR(simTime, 2 * templateFrame, 1e-9);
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
  EXPECT_NEAR(simTime, 5 * 0.02, 1e-9);  // the start-up string: dt 0.02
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
  EXPECT_NEAR(simTime, 2 * templateFrame, 1e-9);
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
  EXPECT_NEAR(simTime, templateFrame, 1e-9);
  EXPECT_EQ(Pixel(607, 260), lightGrey) << "cartoon frame";
  EXPECT_EQ(Pixel(288, 100), lightGrey) << "first time graph's frame";
  EXPECT_EQ(Pixel(630, 340), black) << "help screen gone";
  EXPECT_EQ(Pixel(365, 12), white) << "Help highlighted";
}

}  // namespace

namespace {

// What a run shows: the string, the pulse, the step and the graph ranges.
struct ShownString {
  int16_t n;
  Real h, left, right, amplitude, duration, step, yMax, yMin;
  bool operator==(const ShownString&) const = default;
};
ShownString Shown() {
  return {massCount, spacing, masses[2], masses[massCount + 1], pulseAmplitude, pulseDuration, dt, graphYMax,
          graphYMin};
}

}  // namespace

// Graphs chosen before New data runs the string that the data screen shows (as
// if it had been accepted unchanged), on the same graph ranges, and the
// defaults that the data screen does not set stay as they are.
TEST_F(MainLoopFlows, GraphsBeforeNewDataRunsTheStringTheDataScreenShows) {
  ScriptStart('G');
  ScriptKey(escapeKey);
  ScriptKey('R');
  ScriptKey('Q');
  ScriptEnd();
  EXPECT_EQ(Run(), 0);
  ShownString first = Shown();
  EXPECT_EQ(first.n, 30);
  EXPECT_DOUBLE_EQ(first.amplitude, 0.0015);
  EXPECT_DOUBLE_EQ(first.step, 0.02);
  EXPECT_EQ(displayEvery, 10);
  EXPECT_NEAR(simTime, templateFrame, 1e-9);
  SetUp();
  ScriptStart('N');
  ScriptKey(enterKey);
  ScriptKey(escapeKey);
  ScriptKey('R');
  ScriptKey('Q');
  ScriptEnd();
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(first == Shown()) << "graph range " << first.yMax << " against " << graphYMax;
}
