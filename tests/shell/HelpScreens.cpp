// The introduction and the menu help screen, as built and as shown by the program.
#include "shell/HelpScreens.h"

#include <gtest/gtest.h>

#include "tests/shell/ProgramRun.h"

namespace {

using HelpScreens = ProgramRun;

int WhitePixelsIn(int x1, int y1, int x2, int y2) {
  int count = 0;
  for (int y = y1; y <= y2; y++)
    for (int x = x1; x <= x2; x++) count += PagePixel(VisualPage(), x, y) == white;
  return count;
}

// Both screens are text only: a stray or missing quote would turn words into
// fields or merge rows.
TEST_F(HelpScreens, HoldOneLabelPerTextRowAndNoField) {
  BuildHelpScreen2();
  BuildHelpScreen1();
  struct Case {
    const InputScreen* screen;
    int16_t labels;
  };
  for (Case c : {Case{&helpScreen1, 14}, Case{&helpScreen2, 15}}) {
    EXPECT_EQ(c.screen->element[0].line, c.labels);
    for (int16_t i = 1; i <= c.screen->element[0].line; i++) {
      EXPECT_EQ(c.screen->element[i].kind, Label) << "element " << i;
    }
  }
  const ScreenElement& credits = helpScreen1.element[2];
  EXPECT_EQ(credits.line, 2);
  EXPECT_EQ(credits.column, 3);
  EXPECT_EQ(credits.text, std::string(20, ' ') + "VENTARIS development team");
  EXPECT_EQ(helpScreen1.element[9].column, 4) << "the rule of row 10 stands one column further in";
}

TEST_F(HelpScreens, IntroductionStaysUnderTheMainMenuWhileTheFirstChoiceIsMade) {
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_EQ(Pixel(630, 340), blue) << "InputPort of the introduction";
  EXPECT_EQ(Pixel(5, 12), white) << "New data highlighted";
  // Row 2 (the credits) has text from column 23 on: cells at y 56..63.
  EXPECT_GT(WhitePixelsIn(179, 56, 379, 63), 0);
}

TEST_F(HelpScreens, MenuHelpShowsItsMessageAndAnyKeyLeavesAnEmptyScreen) {
  ScriptStart('H');
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);  // waiting for the key
  EXPECT_TRUE(MessageLineShows("Press <Enter> to return to the menu."));
  EXPECT_EQ(Pixel(630, 340), blue) << "InputPort of the menu help";

  SetUp();
  ScriptStart('H');
  ScriptKey('x');
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);  // waiting in the main menu
  EXPECT_EQ(WhitePixelsIn(0, 25, 639, 349), 0) << "the screen below the menu bar is cleared";
  EXPECT_EQ(Pixel(630, 340), black);
  EXPECT_EQ(Pixel(275, 12), white) << "Help highlighted";
}

}  // namespace
