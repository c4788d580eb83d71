// The data screen, opened again after its entries were taken, shows the number
// of masses the run uses: a number above 50 as 50.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/DataScreen.h"
#include "tests/shell/ProgramRun.h"

namespace {

using MassCountInUse = ProgramRun;

// New data: the options as they are, the number of masses typed and taken,
// the animation stopped, New data again; the cursor then moves on to the
// left mass, so that field 1 is drawn as a plain field.
void ScriptTypedThenReopened(std::string_view typed) {
  ScriptKey('N');
  ScriptKey(enterKey);
  ScriptEdits({{1, typed}});
  ScriptKey(enterKey);
  ScriptKey(escapeKey);
  ScriptKey('N');
  ScriptKey(tabKey);
  ScriptEnd();
}

// The visible page, pixel by pixel.
std::vector<int> VisiblePage() {
  std::vector<int> page;
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) page.push_back(Pixel(x, y));
  return page;
}

TEST_F(MassCountInUse, TheReopenedScreenShowsTheNumberInUse) {
  struct Case {
    const char* typed;
    const char* shown;  // what typing the number in use shows
    int16_t used;
  } cases[] = {{"99 ", "50 ", 50}, {"75 ", "50 ", 50}, {"1e9", "50 ", 50},
               {"50 ", "50 ", 50}, {"12 ", "12 ", 12}};
  for (const Case& c : cases) {
    SetUp();
    ScriptTypedThenReopened(c.shown);
    EXPECT_EQ(Run(), scriptUsedUp) << c.shown;
    const std::vector<int> expected = VisiblePage();

    SetUp();
    ScriptTypedThenReopened(c.typed);
    EXPECT_EQ(Run(), scriptUsedUp) << c.typed;
    EXPECT_EQ(massCount, c.used) << c.typed;
    EXPECT_EQ(dataScreen.element[1].text, c.shown) << c.typed;
    EXPECT_EQ(Pixel(630, 340), blue) << c.typed << ": the data screen is shown";
    EXPECT_TRUE(VisiblePage() == expected) << c.typed << " shows other pixels than " << c.shown;
  }
}

// Escape keeps what was typed: nothing was taken, so nothing is in use yet.
TEST_F(MassCountInUse, EscapeKeepsTheTypedNumber) {
  ScriptKey('N');
  ScriptKey(enterKey);
  ScriptEdits({{1, "99 "}});
  ScriptKey(escapeKey);
  ScriptKey(escapeKey);
  ScriptKey('N');
  ScriptKey(tabKey);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_EQ(massCount, 30);
  EXPECT_EQ(dataScreen.element[1].text, "99 ");
}

}  // namespace
