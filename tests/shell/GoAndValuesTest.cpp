// Leaving Go with the mouse and Values with the keyboard, through the whole
// program: a click anywhere stops Go and chooses nothing afterwards; Escape ends
// the read-out as a click outside the graphs does.
#include <gtest/gtest.h>

#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "tests/shell/ProgramRun.h"

namespace {

using GoAndValues = ProgramRun;

// The click lands where the animation menu's New data box (item 4) will stand.
// Had Go gone on, S would be ignored by it and the script would end in Go; had the
// click reached the menu, it would have chosen New data.
TEST_F(GoAndValues, AClickStopsGoAndChoosesNothing) {
  ScriptStart('G');
  ScriptIdle(2);
  ScriptClick(310, 12);
  ScriptKey('S');
  ScriptIdle(1);  // the mouse read in the pass that finds S
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp) << "the animation menu waits after Step";
  EXPECT_EQ(animationMenu.selected, 2) << "S chose Step in the animation menu";
  EXPECT_EQ(mainMenu.selected, 2) << "no New data";
}

TEST_F(GoAndValues, EscapeEndsValues) {
  struct Case {
    const char* what;
    bool clickFirst;  // a read-out in the cartoon before Escape
  };
  for (Case c : {Case{"at once", false}, Case{"after a read-out", true}}) {
    SetUp();
    ScriptStart('G');
    ScriptKey(escapeKey);  // the first Go: one frame
    ScriptKey('V');
    if (c.clickFirst) {
      ScriptClick(336, 222);
      ScriptIdle(1);
    }
    ScriptKey('R');  // read and ignored by the read-out, or Return would follow
    ScriptKey(escapeKey);
    ScriptKey('S');
    ScriptIdle(1);
    ScriptEnd();
    EXPECT_EQ(Run(), scriptUsedUp) << c.what;
    EXPECT_EQ(animationMenu.selected, 2) << c.what << ": Step chosen after the read-out";
    EXPECT_NEAR(simTime, 2 * displayEvery * dt, 1e-9) << c.what << ": the first frame and the Step";
    EXPECT_EQ(Pixel(95, 12), white) << c.what << ": the Step box highlighted over the graphs";
  }
}

}  // namespace
