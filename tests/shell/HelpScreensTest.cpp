// The introduction and the menu help screen, as built and as shown by the program.
#include "shell/HelpScreens.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/Font.h"
#include "tests/shell/ProgramRun.h"

namespace {

using HelpScreens = ProgramRun;

int WhitePixelsIn(int x1, int y1, int x2, int y2) {
  int count = 0;
  for (int y = y1; y <= y2; y++)
    for (int x = x1; x <= x2; x++) count += PagePixel(VisualPage(), x, y) == white;
  return count;
}

// The character whose glyph the visible page shows with its top-left corner at
// (x, y) in the given colour, or '?' when no printable character matches.
char GlyphAt(int x, int y, int color) {
  for (int c = ' '; c <= '~'; c++) {
    bool same = true;
    for (int row = 0; row < glyphSize && same; row++) {
      for (int col = 0; col < glyphSize && same; col++) {
        const bool lit = (fontGlyphs[c][row] & (0x80 >> col)) != 0;
        same = lit == (PagePixel(VisualPage(), x + col, y + row) == color);
      }
    }
    if (same) return static_cast<char>(c);
  }
  return '?';
}

// The text an input screen's row shows, read off the visible page cell by cell
// (white glyphs on the InputPort), without trailing blanks.
std::string RowText(int16_t row) {
  std::string text;
  for (int16_t column = 1; column <= 78; column++) {
    int16_t x = 0, y = 0;
    CellToPixel(column, row, x, y);
    text += GlyphAt(inputPortLeft + x, inputPortTop + y, white);
  }
  return text.erase(text.find_last_not_of(' ') + 1);
}

// The menu help as the user reads it, row by row: each row names what this
// program has (New data, the data screen's keys, Values, the options' methods
// and far ends), in the columns of the template rows it replaces.
const char* const menuHelpRows[] = {
    "    The menu selections on the main menu have the following meanings:",
    "",
    "    NEW DATA: Brings up a data input screen that lets you set system",
    "           parameters: masses, drive, K, dt. Use cursor keys to select",
    "           a field.  Overtype to change numerical fields.  Press Enter",
    "           to accept the screen, Escape to leave it unchanged.",
    "    GRAPHS: Performs the calculation and displays graphs of position,",
    "           velocity, acceleration, or kinetic and potential energies.",
    "    VALUES: Available only when the graphs are displayed.",
    "           Select any point with the mouse.  The coordinates of that",
    "           point will be displayed at the top of the screen.",
    "    HELP:  Displays this screen.",
    "    QUIT:  Ends the program.",
    "    OPTIONS: C. 1 Euler (midpoint) is accurate over short runs but feeds",
    "           the string energy; 2 Verlet keeps it with a fixed or free end.",
    "           D. far end: 1 absorbing (the pulse leaves), 2 fixed, 3 free.",
};

TEST_F(HelpScreens, MenuHelpReadsRowByRowAsThisProgramIs) {
  ScriptStart('H');
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);  // the menu help waits for a key
  int16_t row = 1;
  for (const char* expected : menuHelpRows) {
    EXPECT_EQ(RowText(row), expected) << "row " << row;
    row++;
  }
  EXPECT_EQ(row - 1, helpScreen2.element[helpScreen2.element[0].line].line) << "the last row holds text";
}

// The template rows the menu help replaced keep their widths: the label boxes
// and the screen's right margin stay where they were.
TEST_F(HelpScreens, ChangedRowsKeepTheirWidths) {
  BuildHelpScreen2();
  struct Case {
    int16_t element;
    size_t width;
  };
  // Label widths of the rows as first written: NEW DATA's four rows, GRAPHS'
  // second row, VALUES' first row and QUIT.
  for (Case c : {Case{2, 68}, Case{3, 68}, Case{4, 68}, Case{5, 61}, Case{7, 69}, Case{8, 69}, Case{12, 60}}) {
    EXPECT_EQ(helpScreen2.element[c.element].text.size(), c.width) << "element " << c.element;
  }
  size_t widest = 0;
  for (int16_t i = 1; i <= helpScreen2.element[0].line; i++) {
    widest = std::max(widest, helpScreen2.element[i].text.size() + helpScreen2.element[i].column - 1);
  }
  EXPECT_LE(widest, 73u) << "no row reaches further right than the widest row before";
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
  EXPECT_TRUE(MessageLineShows("Press <Enter> to return to the menu, <PgDn> for more."));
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

// PgDn turns the menu help to its second page, which names the keys and
// choices the first has no room for; PgUp turns back, and any other key, an
// extended one whole, returns to the main menu.
TEST_F(HelpScreens, TheSecondPageNamesEveryFurtherKeyAndChoice) {
  constexpr unsigned char pgUp = 73, pgDn = 81, del = 83;
  ScriptStart('H');
  ScriptExtendedKey(pgDn);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_TRUE(MessageLineShows("Press <PgUp> or <PgDn> for more pages, <Enter> to return to the menu."));
  std::string page;
  for (int16_t row = 1; row <= 16; row++) page += RowText(row) + "\n";
  for (const char* named : {"LESSONS", "Up and Down", "drive", "frequency", "mode", "K", "damping", "F2",
                            "Tab, Shift+Tab", "Ins and Del", "3 mode energies", "4 energy balance", "5 resonance curve",
                            "3 hand", "display every", "0 (the driven end) to N (the far end)", "GO", "STEP", "RETURN",
                            "EXPORT", "Setup", "Files", "F1", "Alt+Enter", "--help"}) {
    EXPECT_NE(page.find(named), std::string::npos) << named << " is not named on:\n" << page;
  }

  // The third page: every key that acts on the moving string.
  SetUp();
  ScriptStart('H');
  ScriptExtendedKey(pgDn);
  ScriptExtendedKey(pgDn);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_TRUE(MessageLineShows("Press <PgUp> for the page before, <Enter> to return to the menu."));
  std::string goKeys;
  for (int16_t row = 1; row <= 16; row++) goKeys += RowText(row) + "\n";
  for (const char* named : {"+ and -", "pace", "Right and Left", "PgUp, PgDn", "] and [", "own frequency",
                            "A and a", "D and d", "K and k", "O:", "hand", "refused", "Escape", "? on any menu"}) {
    EXPECT_NE(goKeys.find(named), std::string::npos) << named << " is not named on:\n" << goKeys;
  }

  SetUp();
  ScriptStart('H');
  ScriptExtendedKey(pgDn);
  ScriptExtendedKey(pgUp);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_EQ(RowText(1), menuHelpRows[0]) << "PgUp: the first page again";

  SetUp();
  ScriptStart('H');
  ScriptExtendedKey(pgDn);
  ScriptExtendedKey(del);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);  // waiting in the main menu
  EXPECT_EQ(Pixel(630, 340), black) << "the help left";
  EXPECT_EQ(Pixel(275, 12), white) << "Help highlighted";
}

}  // namespace
