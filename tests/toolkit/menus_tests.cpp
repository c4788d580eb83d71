// Menu bars: the drawn bar, and choosing by keys and by mouse releases.
#include <functional>
#include <string>

#include "platform/Input.h"
#include "tests/toolkit/Fixture.h"
#include "toolkit/Menus.h"
#include "toolkit/Mouse.h"

using namespace fixture;

namespace {

// Captions fill from slot 1, because the count is raised before it is used as the index; after the
// loop, count is also the index of the last caption. The selected value is stored unchecked, so
// tests can pass 0, 6 or -3 to see how a run corrects it.
MenuRecord MakeMenu(std::initializer_list<const char*> captions, int16_t selected) {
  MenuRecord menu;
  menu.selected = selected;
  for (const char* caption : captions) menu.captions[++menu.count] = caption;
  return menu;
}

// The five initials differ, so a letter key can match only one item. Expected results elsewhere
// are positions in this list, from 1 for "New data" to 5 for "Quit".
MenuRecord MainMenu(int16_t selected) {
  return MakeMenu({"New data", "Graphs", "Options", "Help", "Quit"}, selected);
}

constexpr unsigned char enter = 13;

}  // namespace

class MenusTest : public ToolkitTest {
 protected:
  // Runs the menu to its end; a run that waits past the script fails the test.
  static int16_t Choose(MenuRecord& menu) {
    // The expectation does not stop the test, so selected is still returned and compared after a
    // run that failed to end.
    EXPECT_EQ(RunCaught([&] { RunMenu(menu); }), returned) << "the menu came back";
    return menu.selected;
  }
};

TEST_F(MenusTest, KeysMoveAndChoose) {
  struct Case {
    const char* what;
    int16_t initial;
    // Held as a function so that a row's keys are queued inside the loop, after the backend is set
    // up for that row, and not while the table is being built.
    std::function<void()> script;
    int16_t want;
  } cases[] = {
      {"g chooses Graphs at once", 1, [] { ScriptKey('g'); }, 2},
      {"G as well", 4, [] { ScriptKey('G'); }, 2},
      {"q chooses Quit", 3, [] { ScriptKey('q'); }, 5},
      {"Enter keeps the highlight", 3, [] { ScriptKey(enter); }, 3},
      {"Right", 1, [] { ScriptExtendedKey(77); ScriptKey(enter); }, 2},
      {"Right on the last wraps", 5, [] { ScriptExtendedKey(77); ScriptKey(enter); }, 1},
      {"Down", 2, [] { ScriptExtendedKey(80); ScriptKey(enter); }, 3},
      {"Left on the first wraps", 1, [] { ScriptExtendedKey(75); ScriptKey(enter); }, 5},
      {"Up", 3, [] { ScriptExtendedKey(72); ScriptKey(enter); }, 2},
      {"Home and PgDn move on", 1, [] { ScriptExtendedKey(71); ScriptExtendedKey(81); ScriptKey(enter); }, 3},
      {"F1 keeps the highlight; its key only dismisses the banner", 2,
       [] { ScriptExtendedKey(59); ScriptKey('q'); ScriptKey(enter); }, 2},
      {"space moves on", 1, [] { ScriptKey(' '); ScriptKey(enter); }, 2},
      {"Tab and Backspace move on", 1, [] { ScriptKey(9); ScriptKey(8); ScriptKey(enter); }, 3},
      {"Escape does nothing", 4, [] { ScriptKey(27); ScriptKey(enter); }, 4},
      {"unmatched letters do nothing", 4, [] { ScriptKey('z'); ScriptKey('x'); ScriptKey(enter); }, 4},
      {"non-ASCII characters are ignored", 4, [] { ScriptKey(200); ScriptKey(0xE7); ScriptKey(enter); }, 4},
      {"0 on entry highlights the last", 0, [] { ScriptKey(enter); }, 5},
      {"count + 1 on entry highlights the first", 6, [] { ScriptKey(enter); }, 1},
      {"far below wraps to the last", -3, [] { ScriptKey(enter); }, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The test's own set-up runs once for the whole table, so each row sets up the backend,
    // settings and graphics again before queuing its keys.
    UseHeadlessBackend();
    ResetScreenSettings();
    OpenGraphics();
    MenuRecord menu = MainMenu(c.initial);
    c.script();
    EXPECT_EQ(Choose(menu), c.want);
    // A run may change selected, but the items themselves must come through as they were.
    EXPECT_EQ(menu.count, 5);
    EXPECT_EQ(menu.captions[2], "Graphs");
  }
}

TEST_F(MenusTest, FirstLettersAreComparedAsWritten) {
  OpenGraphics();
  // The highlight starts on 2, so that result means neither 'a' nor 'A' picked item 1 and Enter
  // ended the run.
  MenuRecord lower = MakeMenu({"alpha", "Beta"}, 2);
  ScriptKey('a');
  ScriptKey('A');
  ScriptKey(enter);
  EXPECT_EQ(Choose(lower), 2) << "a lower-case caption cannot be typed";
  // Starting on the empty third caption means a result of 1 can come only from the letter. No
  // Enter is scripted, so the match must also end the run.
  MenuRecord same = MakeMenu({"Go", "Graphs", ""}, 3);
  ScriptKey('g');
  EXPECT_EQ(Choose(same), 1) << "the earlier of two captions wins";
}

TEST_F(MenusTest, F1ShowsTheBannerWhileTheMenuWaits) {
  OpenGraphics();
  MenuRecord menu = MainMenu(1);
  // With no second key to dismiss the banner, the run stops at the wait with the message still on
  // the page.
  ScriptExtendedKey(59);
  EXPECT_EQ(RunCaught([&] { RunMenu(menu); }), scriptOut);
  EXPECT_EQ(MessageText(), "VENTARIS screen toolkit, version 1.0");
}

TEST_F(MenusTest, OnlyAReleaseStrictlyInsideABoxChooses) {
  struct Case {
    // Only the release point decides: the third row presses far below the bar and still chooses
    // item 3. The area that counts is taller than the drawn box, which ends at y 20: a release at
    // y 21 chooses item 2, one at y 22 does not.
    int pressX, pressY, releaseX, releaseY;
    int16_t want;  // 4: nothing chosen, Enter kept the highlight
  } cases[] = {
      {130, 12, 130, 12, 2},   {130, 12, 300, 100, 4}, {300, 200, 220, 12, 3},
      {130, 12, 90, 12, 4},    {130, 12, 91, 12, 2},   {130, 12, 169, 12, 2},
      {130, 12, 170, 12, 4},   {130, 12, 172, 12, 4},  // the box's edge and its side face
      {130, 12, 85, 12, 4},    {130, 12, 130, 21, 2},  {130, 12, 130, 22, 4},
      {130, 12, 130, 1, 2},    {40, 12, 1, 12, 1},     {40, 12, 0, 12, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("release at " + std::to_string(c.releaseX) + ", " + std::to_string(c.releaseY));
    UseHeadlessBackend();
    ResetScreenSettings();
    OpenGraphics(true);
    // No row releases over item 4, so a result of 4 can only mean that Enter kept the starting
    // highlight.
    MenuRecord menu = MainMenu(4);
    ScriptMouseMove(c.pressX, c.pressY);
    ScriptMousePress();
    ScriptMouseMove(c.releaseX, c.releaseY);
    ScriptMouseRelease();
    // Queued after the release, so a miss still ends the run.
    ScriptKey(enter);
    ScriptIdle(1);  // the pass that sees the key reads the mouse too
    EXPECT_EQ(Choose(menu), c.want);
  }
}

TEST_F(MenusTest, KeyInTheSamePassAsAReleaseComesAfterIt) {
  OpenGraphics(true);
  MenuRecord menu = MainMenu(1);
  ScriptMouseMove(130, 12);
  ScriptMousePress();
  ScriptKeyWithRelease('q');
  EXPECT_EQ(Choose(menu), 2) << "the release chose";
  // Stops the test here if no key is waiting, so ReadKey is not called without one.
  ASSERT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 'q') << "the key stays for the next reader";

  MenuRecord missed = MainMenu(1);
  ScriptMouseMove(300, 200);
  ScriptMousePress();
  ScriptKeyWithRelease('q');
  ScriptIdle(1);
  EXPECT_EQ(Choose(missed), 5) << "a release that hits nothing leaves the key to the same call";
}

TEST_F(MenusTest, CursorShownOnlyWhileWaitingAndStripBlankedAfter) {
  OpenGraphics(true);
  MenuRecord menu = MainMenu(1);
  EXPECT_EQ(RunCaught([&] { RunMenu(menu); }), scriptOut);
  EXPECT_EQ(MouseShowCounter(), 0) << "visible while waiting";

  // The run above was cut off with the cursor still showing, so the second half starts from a new
  // backend to get a hidden cursor.
  UseHeadlessBackend();
  ResetScreenSettings();
  OpenGraphics(true);
  int hidden = MouseShowCounter();
  SetFillStyle(SolidFill, 4);
  // Colour 4 over the whole page makes the blanking visible: rows 0 to 20 must turn to 0, while
  // row 21 keeps all its 640 pixels.
  Bar(0, 0, 639, 349);
  ScriptKey('h');
  ScriptIdle(1);
  EXPECT_EQ(Choose(menu), 4);
  EXPECT_EQ(MouseShowCounter(), hidden) << "hidden again on return";
  EXPECT_EQ(CountNot(0, 0, 639, 20, 0), 0) << "the strip is blanked";
  EXPECT_EQ(CountColor(0, 21, 639, 21, 4), 640);
}

TEST_F(MenusTest, BarShowsPlainAndHighlightedBoxesAndTheDate) {
  OpenGraphics();
  // A fixed date keeps the text in the date box the same on every run.
  SetHeadlessDate(1994, 6, 1);
  MenuRecord menu = MainMenu(2);
  DrawMenuBar(menu);
  WritePagePng(0, std::string(VENTARIS_TEST_OUTPUT) + "/menu_bar.png");
  // Item i spans x 90i - 90 to 90i - 10 and y 4 to 20.
  EXPECT_EQ(Pixel(0, 12), 15);
  EXPECT_EQ(Pixel(80, 12), 15);
  EXPECT_EQ(Pixel(40, 4), 15);
  EXPECT_EQ(Pixel(40, 20), 15);
  // Low in the box's left corner, below the caption's rows 8 to 15, so the fill is read and not a
  // letter.
  EXPECT_EQ(Pixel(3, 18), 1) << "plain: blue fill";
  EXPECT_EQ(TextAt(8, 8, 8, 15), "New data") << "plain: white text centred at x 40";
  EXPECT_EQ(Pixel(93, 18), 15) << "highlighted: white fill";
  // Six characters of 8 pixels are 48 wide, so text centred at x 130 starts at 130 - 24 = 106.
  EXPECT_EQ(TextAt(106, 8, 6, 1), "Graphs") << "highlighted: blue text centred at x 130";
  // Item 5 starts at x 360 and is centred at 400, so its fill is read at 363 and its four letters
  // start at 400 - 16 = 384.
  EXPECT_EQ(Pixel(363, 18), 1);
  EXPECT_EQ(TextAt(384, 8, 4, 15), "Quit");
  EXPECT_EQ(Pixel(87, 12), 0) << "a gap between the boxes";
  EXPECT_EQ(Pixel(450, 12), 0) << "nothing after the last item";
  EXPECT_EQ(Pixel(539, 12), 15) << "the date box";
  EXPECT_EQ(CentredTextAt(579, 12, 6, 15), "6/1/94");
}
