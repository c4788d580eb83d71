// Screens that wait for any key take the whole key: an extended key's scan code
// never reaches the next menu as a letter (PgDn 81 is Q, Home 71 is G, End 79 is
// O, Del 83 is S).
#include <gtest/gtest.h>

#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "tests/shell/ProgramRun.h"

namespace {

using KeyWaits = ProgramRun;

constexpr unsigned char pgDn = 81, home = 71, end = 79, del = 83, f1 = 59;

// (PgDn turns the menu help to its second page; any other extended key leaves.)
TEST_F(KeyWaits, MenuHelpLeftWithAnExtendedKeyReturnsToTheMainMenu) {
  for (unsigned char scan : {home, end, del}) {
    SetUp();
    ScriptStart('H');
    ScriptExtendedKey(scan);
    ScriptEnd();
    EXPECT_EQ(Run(), scriptUsedUp) << "scan code " << int(scan) << ": the main menu waits";
    EXPECT_EQ(mainMenu.selected, 4) << "scan code " << int(scan) << ": Help still highlighted";
    EXPECT_EQ(Pixel(275, 12), white) << "scan code " << int(scan) << ": Help box highlighted";
    EXPECT_EQ(Pixel(630, 340), black) << "scan code " << int(scan) << ": the help screen cleared";
  }
}

// F1 at the introduction shows the banner; PgDn dismisses it and nothing else.
TEST_F(KeyWaits, BannerLeftWithAnExtendedKeyKeepsTheMenu) {
  ScriptExtendedKey(f1);
  ScriptExtendedKey(pgDn);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_EQ(mainMenu.selected, 1) << "New data still highlighted, Quit not chosen";
  EXPECT_EQ(Pixel(5, 12), white);
  EXPECT_EQ(Pixel(630, 340), blue) << "still the introduction";
}

// Without a mouse Values only shows its message until a key; Del ends it and
// does not choose Step.
TEST_F(KeyWaits, NoMouseMessageOfValuesLeftWithAnExtendedKey) {
  SetHeadlessMousePresent(false);
  ScriptStart('G');
  ScriptKey(escapeKey);  // the first Go: one frame
  ScriptKey('V');
  ScriptExtendedKey(del);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_EQ(animationMenu.selected, 3) << "Values still highlighted";
  EXPECT_NEAR(simTime, displayEvery * dt, 1e-9) << "no Step after the first frame";
  EXPECT_EQ(Pixel(185, 12), white) << "the Values box highlighted";
}

}  // namespace
