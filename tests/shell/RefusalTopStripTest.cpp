// A refused entry on the data or the options screen: its message bar covers the
// whole top strip, and the date box stands at its right end again.
#include <gtest/gtest.h>

#include "tests/shell/ProgramRun.h"

namespace {

using RefusalTopStrip = ProgramRun;

// The visible top strip, compared with a message bar and the date box drawn on
// the other page (up to the bar's right end; the 3-D side face lies beyond).
::testing::AssertionResult TopStripShows(std::string_view message) {
  const int visible = VisualPage();
  const int other = 1 - visible;
  SetActivePage(other);
  ShowMessage(message);
  DrawDateBox();
  for (int y = 0; y <= 20; y++) {
    for (int x = 0; x <= 636; x++) {
      if (PagePixel(visible, x, y) != PagePixel(other, x, y)) {
        return ::testing::AssertionFailure() << "top strip differs at (" << x << ", " << y << "): colour "
                                             << int(PagePixel(visible, x, y)) << " instead of "
                                             << int(PagePixel(other, x, y));
      }
    }
  }
  return ::testing::AssertionSuccess();
}

TEST_F(RefusalTopStrip, DateBoxStandsAfterARefusalOnBothScreens) {
  struct Case {
    const char* screen;
    unsigned char firstChoice;  // Quit: the options screen; New data: then the data screen
    unsigned char optionsKey;   // typed over the first field of the options screen
    const char* dataKeys;       // typed over the first field of the data screen
    const char* message;
  };
  const Case cases[] = {
      {"options, out of range", 'H', '6', "", "Plot type must be from 1 to 5"},
      {"options, a letter", 'H', 'x', "", " INPUT SCREEN ERROR: Letters in Numeric field  1 "},
      {"data, a letter", 'N', 0, "x", " INPUT SCREEN ERROR: Letters in Numeric field  1 "},
  };
  for (const Case& c : cases) {
    SetUp();
    ScriptKey(c.firstChoice);
    if (c.optionsKey != 0) ScriptKey(c.optionsKey);
    ScriptKey(enterKey);
    ScriptText(c.dataKeys);
    if (*c.dataKeys != 0) ScriptKey(enterKey);
    ScriptEnd();
    EXPECT_EQ(Run(), scriptUsedUp) << c.screen << ": the screen waits again";
    EXPECT_TRUE(TopStripShows(c.message)) << c.screen;
  }
}

}  // namespace
