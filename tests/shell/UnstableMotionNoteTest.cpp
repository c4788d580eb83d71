// Once an unstable run stops (after Step, after Go, under the menu help), the
// animation menu takes the top strip, and the word on the run stands on the
// note line beneath it, between the top strip and the graphs, until the next
// run starts. A stable run leaves that band black.
#include <gtest/gtest.h>

#include <string>

#include "display/ProgramString.h"
#include "model/Stability.h"
#include "tests/shell/ProgramRun.h"
#include "tests/shell/ScreenText.h"

namespace {

using UnstableMotionNote = ProgramRun;

// The note bar fills rows 22 to 33 (the top strip ends at row 20, the graphs
// begin at row 35) inside a white outline, its text starts at row 24 in the
// message line's column.
constexpr int noteTop = 22, noteBottom = 33, noteTextTop = 24;

::testing::AssertionResult NoteShows() {
  const ReadText note = ReadRow(VisualPage(), noteTextTop, 0, screenWidth - 1, white);
  if (note.text != unstableMotionMessage) {
    return ::testing::AssertionFailure() << "the note line reads \"" << note.text << "\"";
  }
  for (int x : {1, 300, 637}) {
    if (Pixel(x, noteTop + 1) != blue) return ::testing::AssertionFailure() << "no blue bar at x " << x;
    if (Pixel(x, noteTop) != white || Pixel(x, noteBottom) != white) {
      return ::testing::AssertionFailure() << "no white outline at x " << x;
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult BandBlack() {
  for (int y = 21; y <= 34; ++y) {
    for (int x = 0; x < screenWidth; ++x) {
      if (Pixel(x, y) != black) return ::testing::AssertionFailure() << "colour " << Pixel(x, y) << " at " << x << ", " << y;
    }
  }
  return ::testing::AssertionSuccess();
}

// The animation menu in the top strip with item `item` highlighted (white box).
bool MenuShows(int item) { return Pixel(90 * item - 85, 10) == white && Pixel(90 * item + 5, 10) == blue; }

// New data from the introduction with the time step typed, Go stopped at once
// by Escape (one frame), then `steps` Steps; each Step's poll for a further key
// finds none (the menu's mouse read takes the first of two idle polls).
void ScriptSteps(const char* timeStep, int steps) {
  ScriptStart('N');
  ScriptEdits({{6, timeStep}});
  ScriptKey(enterKey);
  ScriptKey(escapeKey);
  for (int i = 0; i < steps; ++i) {
    ScriptKey('S');
    ScriptIdle(2);
  }
  ScriptEnd();
}

// dt 0.5 s is past both methods' stable step: within a few Steps of 5 s the
// run is unstable, and from then on every Step leaves the note under the menu.
TEST_F(UnstableMotionNote, StandsUnderTheMenuAfterStep) {
  bool reported = false;
  for (int steps = 0; steps <= 6; ++steps) {
    SetUp();
    ScriptSteps("0.5  ", steps);
    EXPECT_EQ(Run(), scriptUsedUp);
    const std::string context = std::to_string(steps) + " Steps, clock " + std::to_string(simTime) + " s";
    EXPECT_TRUE(MenuShows(steps == 0 ? 1 : 2)) << context;
    if (MotionUnstable()) {
      reported = true;
      EXPECT_TRUE(NoteShows()) << context;
    } else {
      EXPECT_TRUE(BandBlack()) << context;
    }
  }
  EXPECT_TRUE(reported) << "the run became unstable within 6 Steps";
}

TEST_F(UnstableMotionNote, StandsAfterGoAndUnderHelpUntilTheNextRun) {
  ScriptStart('N');
  ScriptEdits({{6, "0.5  "}});
  ScriptKey(enterKey);
  ScriptIdle(60);
  ScriptKey(escapeKey);  // Go ends: the animation menu, the note under it
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  ASSERT_TRUE(MotionUnstable());
  EXPECT_TRUE(MenuShows(1));
  EXPECT_TRUE(NoteShows()) << "after Go";

  SetUp();
  ScriptStart('N');
  ScriptEdits({{6, "0.5  "}});
  ScriptKey(enterKey);
  ScriptIdle(60);
  ScriptKey(escapeKey);
  ScriptKey('H');  // the menu help, then back to the graphs
  ScriptKey('x');
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_TRUE(MenuShows(5));
  EXPECT_TRUE(NoteShows()) << "after the menu help";

  // New data under the graphs with the template's time step: a new, stable run.
  SetUp();
  ScriptStart('N');
  ScriptEdits({{6, "0.5  "}});
  ScriptKey(enterKey);
  ScriptIdle(60);
  ScriptKey(escapeKey);
  ScriptKey('N');
  ScriptEdits({{6, "0.02 "}});
  ScriptKey(enterKey);
  ScriptIdle(60);
  ScriptKey(escapeKey);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_DOUBLE_EQ(dt, 0.02);
  EXPECT_FALSE(MotionUnstable());
  EXPECT_TRUE(MenuShows(4)) << "New data highlighted";
  EXPECT_TRUE(BandBlack()) << "the next run";
}

// The template string keeps its energy: no note after Go nor after Step.
TEST_F(UnstableMotionNote, NeverStandsForAStableRun) {
  for (int steps : {0, 3}) {
    SetUp();
    ScriptSteps("0.02 ", steps);
    EXPECT_EQ(Run(), scriptUsedUp);
    EXPECT_FALSE(MotionUnstable());
    EXPECT_TRUE(BandBlack()) << steps << " Steps";
  }
}

}  // namespace
