// Editing input screens by key and by mouse, the leaving keys, and reading the
// values back as numbers.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/Headless.h"
#include "tests/toolkit/input_fixture.h"
#include "toolkit/InputEditing.h"
#include "toolkit/Screen.h"

namespace {

using namespace inputtest;

// Drives input screens with scripted keys and clicks and checks what a run leaves in the screen
// record. A typical test parses a template, queues its script, calls Run and compares the element
// texts with an untouched copy. Element 0 of the record carries the outcome: its text names the
// leaving key, its kind holds the field that was current, its line counts the elements. The script
// must be queued before Run, because a wait with nothing left throws ScriptExhausted, which Run
// turns into a failure. The last test reads fields back as numbers and checks the beep and message
// for bad ones.
class InputEditing : public ::testing::Test {
 protected:
  void SetUp() override { StartInputScreen(false); }
  void TearDown() override { SavePageIfFailed(); }

  // Runs the screen over the scripted input; fails when the script runs out first.
  void Run(InputScreen& screen, int16_t startField) {
    // Catching the exception here records a failure that is not fatal, so a table test still goes
    // on to its remaining cases.
    try {
      RunInputScreenFrom(screen, startField);
    } catch (const ScriptExhausted&) {
      ADD_FAILURE() << "the screen was still waiting when the script ran out";
    }
  }
};

// One row of a key table. Only the elements that should differ are listed in changed, so an edit
// that leaks into a neighbouring field fails too. exitField is the field current at the end, which
// after a field has been filled is already the next one.
struct EditCase {
  const char* name;
  int16_t start;  // 0: the first field
  const char* keys;
  std::map<int, std::string> changed;  // field -> text; the others keep their text
  const char* exitKey;
  int16_t exitField;
};

// The loop covers labels as well as fields, since the count in element 0 takes in both. The count
// comes from before, the copy that no run has touched.
void ExpectTexts(const InputScreen& before, const InputScreen& after, const std::map<int, std::string>& changed) {
  for (int i = 1; i <= before.element[0].line; ++i) {
    const auto it = changed.find(i);
    EXPECT_EQ(after.element[i].text, it == changed.end() ? before.element[i].text : it->second) << "element " << i;
  }
}

// Data screen fields: 1 "30 " (line 4), 2 "0.2 " and 3 "0.2 " (line 5), 4 "1.5  "
// (line 8), 5 "2  " (line 9), 6 "0.02 " (line 12).
TEST_F(InputEditing, DataScreenKeys) {
  // Field widths decide the results. Field 1 is three characters wide, so in "1239" the 9 lands on
  // the first character of field 2 and turns "0.2 " into "9.2 ". Backspace two characters into
  // field 2 removes the point, giving "02  " with the cursor on the 2, which the typed 9 then
  // replaces. Ins inside "1.5  " opens a gap and drops the last blank, so the 7 gives "17.5 ".
  const EditCase cases[] = {
      {"overtype", 0, "75<Ret>", {{1, "75 "}}, "return", 1},
      {"past a field's end", 0, "1239<Ret>", {{1, "123"}, {2, "9.2 "}}, "return", 2},
      {"past the last field", 6, "123458<Ret>", {{6, "12345"}, {1, "80 "}}, "return", 1},
      {"Right past the end", 0, "<Right><Right><Right>7<Ret>", {{2, "7.2 "}}, "return", 2},
      {"Left within a field", 0, "<Right><Left>7<Ret>", {{1, "70 "}}, "return", 1},
      {"Left before the first", 3, "<Left>5<Ret>", {{2, "5.2 "}}, "return", 2},
      {"Left wraps to the last", 1, "<Left>9<Ret>", {{6, "9.02 "}}, "return", 6},
      {"Backspace closes the gap", 2, "<Right><Right><BS>9<Ret>", {{2, "09  "}}, "return", 2},
      {"Backspace at the first", 2, "<BS>5<Ret>", {{1, "50 "}}, "return", 1},
      {"Ins at the first", 0, "<Ins><Ret>", {{1, " 30"}}, "return", 1},
      {"Ins inside", 4, "<Right><Ins>7<Ret>", {{4, "17.5 "}}, "return", 4},
      {"Del at the first", 0, "<Del><Ret>", {{1, "0  "}}, "return", 1},
      {"Tab", 0, "<Right><Tab>4<Ret>", {{2, "4.2 "}}, "return", 2},
      {"Shift+Tab", 3, "<STab>4<Ret>", {{2, "4.2 "}}, "return", 2},
      {"other extended keys go back", 3, "<F11><AltX>4<Ret>", {{1, "40 "}}, "return", 1},
      {"Down to the next line", 2, "<Down>9<Ret>", {{4, "9.5  "}}, "return", 4},
      {"Up to the previous line's last", 4, "<Up>9<Ret>", {{3, "9.2 "}}, "return", 3},
      {"Down wraps", 6, "<Down>9<Ret>", {{1, "90 "}}, "return", 1},
      {"Up wraps", 1, "<Up>9<Ret>", {{6, "9.02 "}}, "return", 6},
      {"ignored characters", 0, "~<#200><#1><#127><#10>5<Ret>", {{1, "50 "}}, "return", 1},
      {"Escape keeps the edits", 0, "99<Esc>", {{1, "99 "}}, "escape", 1},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartInputScreen(false);
    const InputScreen before = ParseLines(DataScreenTemplate());
    // Run edits the record in place, so the comparison needs this second copy.
    InputScreen screen = before;
    ScriptKeys(c.keys);
    Run(screen, c.start);
    ExpectTexts(before, screen, c.changed);
    EXPECT_EQ(screen.element[0].text, c.exitKey);
    EXPECT_EQ(screen.element[0].kind, c.exitField);
    // Checked both ways: true for the Escape row, false for the rows that leave by Return.
    EXPECT_EQ(LeftWithEscape(screen), std::string(c.exitKey) == "escape");
  }
}

TEST_F(InputEditing, LeavingKeyNames) {
  const std::pair<const char*, const char*> keys[] = {
      {"<Ret>", "return"}, {"<Esc>", "escape"}, {"<F1>", "F1"},     {"<F2>", "F2"},     {"<F3>", "F3"},
      {"<F4>", "F4"},      {"<F5>", "F5"},      {"<F6>", "F6"},     {"<F7>", "F7"},     {"<F8>", "F8"},
      {"<F9>", "F9"},      {"<F10>", "F10"},    {"<PgUp>", "PgUp"}, {"<PgDn>", "PgDn"}, {"<Home>", "Home"},
      {"<End>", "End"},
  };
  for (const auto& [key, name] : keys) {
    SCOPED_TRACE(key);
    InputScreen screen = ParseLines(DataScreenTemplate());
    // The Tab moves to field 2 first, so the exit field checked below differs from the starting
    // field.
    ScriptKeys(std::string("<Tab>") + key);
    Run(screen, 0);
    EXPECT_EQ(screen.element[0].text, name);
    EXPECT_EQ(screen.element[0].kind, 2);
  }
}

// Line 1: buttons at columns 5 (on) and 12 (off), a number field at 19; line 2: a
// button at column 5 that is neither on nor off.
std::vector<std::string> ButtonTemplate() { return {"\"A\" #t \"B\" #f \"C\" 12", "\"D\" #x"}; }

TEST_F(InputEditing, OptionButtonsByKey) {
  // A key on a button both toggles it and moves on: "ab" turns 1 off and 2 on and ends on field 3.
  // Ins and Del blank the button but stay on it. Button 4 is the last field, so a key there wraps
  // to field 1.
  const EditCase cases[] = {
      {"any printable key toggles and moves on", 0, "ab<Ret>", {{1, "F"}, {2, "T"}}, "return", 3},
      {"neither becomes on", 4, "z<Ret>", {{4, "T"}}, "return", 1},
      {"Ins leaves a space", 0, "<Ins><Ret>", {{1, " "}}, "return", 1},
      {"Del leaves a space", 2, "<Del><Ret>", {{2, " "}}, "return", 2},
      {"Down to the next line", 2, "<Down>q<Ret>", {{4, "T"}}, "return", 1},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    const InputScreen before = ParseLines(ButtonTemplate());
    InputScreen screen = before;
    ScriptKeys(c.keys);
    Run(screen, c.start);
    ExpectTexts(before, screen, c.changed);
    EXPECT_EQ(screen.element[0].kind, c.exitField);
  }
}

struct ClickCase {
  const char* name;
  std::vector<std::pair<int, int>> clicks;  // (column, row) of the InputPort's text grid
  const char* keys;
  std::map<int, std::string> changed;
  int16_t exitField;
};

TEST_F(InputEditing, Clicks) {
  // Unlike a key, a click toggles a button without moving on. Where a click should be ignored, the
  // x typed afterwards proves it: field 1 is still current, so x turns it off and the run ends on
  // 2. The number field covers columns 19 and 20, so a click at 20 puts the 7 over its second
  // character, and the full field passes the cursor on to 4.
  const ClickCase cases[] = {
      {"a click toggles a button and keeps it current", {{5, 1}}, "<Ret>", {{1, "F"}}, 1},
      {"two clicks toggle it back", {{5, 1}, {5, 1}}, "<Ret>", {}, 1},
      {"a click on another button", {{12, 1}}, "<Ret>", {{2, "T"}}, 2},
      {"clicks in a row on two buttons", {{5, 1}, {12, 1}, {5, 2}}, "<Ret>", {{1, "F"}, {2, "T"}, {4, "T"}}, 4},
      {"a click on a field puts the cursor on that character", {{20, 1}}, "7<Ret>", {{3, "17"}}, 4},
      {"a click on a label is ignored", {{2, 1}}, "x<Ret>", {{1, "F"}}, 2},
      {"a field's right edge is exclusive", {{21, 1}}, "x<Ret>", {{1, "F"}}, 2},
      {"a click on the wrong row is ignored", {{5, 3}}, "x<Ret>", {{1, "F"}}, 2},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartInputScreen(true);
    const InputScreen before = ParseLines(ButtonTemplate());
    InputScreen screen = before;
    for (const auto& [column, row] : c.clicks) ScriptClick(CellCentreX(column), CellCentreY(row));
    ScriptKeys(c.keys);
    ScriptIdle(1);  // the mouse read in the pass that sees the last key
    Run(screen, 0);
    ExpectTexts(before, screen, c.changed);
    EXPECT_EQ(screen.element[0].kind, c.exitField);
    EXPECT_NE(MouseShowCounter(), 0) << "the mouse cursor is hidden after the run";
  }
}

// A release and a key in the same pass: the release is handled first, so the key
// lands in the clicked field.
TEST_F(InputEditing, ReleaseBeforeKeyInTheSamePass) {
  StartInputScreen(true);
  const InputScreen before = ParseLines(ButtonTemplate());
  InputScreen screen = before;
  ScriptMouseMove(CellCentreX(19), CellCentreY(1));
  ScriptMousePress();
  // The 7 replaces the first character of "12", giving "72". Were the key handled before the
  // release, it would toggle button 1, the starting field, instead.
  ScriptKeyWithRelease('7');
  ScriptKeys("<Ret>");
  ScriptIdle(2);  // mouse reads run ahead of the keys they are polled with
  Run(screen, 0);
  ExpectTexts(before, screen, {{3, "72"}});
  EXPECT_EQ(screen.element[0].kind, 3);
}

TEST_F(InputEditing, ScreensWithoutACellReturnAtOnce) {
  // The first template holds only labels, the second only buttons with empty text. Neither offers
  // a place for the cursor, so the run reports "return" without any key.
  const std::vector<std::string> templates[] = {{"\"Help\"", "\"text\""}, {"\"A\" # \"B\" #"}};
  for (const auto& lines : templates) {
    InputScreen screen = ParseLines(lines);
    Run(screen, 0);  // nothing scripted: any wait for input fails the test
    EXPECT_EQ(screen.element[0].text, "return");
  }
}

// An empty button is passed over; on a single line Down and Up keep the field.
TEST_F(InputEditing, SearchesThatFindNoTarget) {
  InputScreen screen = ParseLines({"1 # 2"});
  // Field 1 is one character wide, so the 9 fills it and moves on at once, past element 2.
  ScriptKeys("<Down><Up>9<Ret>");
  Run(screen, 0);
  EXPECT_EQ(screen.element[1].text, "9");
  EXPECT_EQ(screen.element[3].text, "2");
  EXPECT_EQ(screen.element[0].kind, 3) << "typing past field 1 skipped the empty button";

  InputScreen labels = ParseLines({"\"only\""});
  // With no field at all the searches must still end, and leave current at 0.
  int16_t current = 0;
  NextField(labels, current);
  PrevField(labels, current);
  NextLineField(labels, current);
  EXPECT_EQ(current, 0);
}

// The texts left by an Escape are shown and edited again by the next run.
TEST_F(InputEditing, EditsSurviveToTheNextRun) {
  InputScreen screen = ParseLines(DataScreenTemplate());
  // One script serves both runs: the first stops at Escape with "40 ", and the second takes the
  // rest. It starts at the first character again, so Right and 5 give "45 ".
  ScriptKeys("4<Esc><Right>5<Ret>");
  Run(screen, 0);
  EXPECT_TRUE(LeftWithEscape(screen));
  Run(screen, 0);
  EXPECT_FALSE(LeftWithEscape(screen));
  EXPECT_EQ(screen.element[1].text, "45 ");
}

struct NumberCase {
  int16_t k;
  // Compared for failing rows too: field 5 yields 5 although ok is false.
  Real value;
  bool ok;
};

// Fields: 1 "12", 2 "1 2", 3 "   ", 4 "7x", 5 text " 5", 6 button "T", 7 "3e2", 8 "-1.5".
TEST_F(InputEditing, ReadNumber) {
  const InputScreen screen = ParseLines({"12 1+2 +++ 7x @5 #t 3e2 -1.5"});
  // Blanks inside a number are skipped, so "1 2" reads as 12. Indexes 9 and 0 name no field, one
  // being past the eight elements and the other the header, and must give 0 with ok false.
  const NumberCase cases[] = {
      {1, 12, true},    {2, 12, true},  {3, 0, false}, {4, 0, false}, {5, 5, false},
      {6, 0, false},    {7, 300, true}, {8, -1.5, true}, {9, 0, false}, {0, 0, false},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.k);
    // Empties the message line, so that an error shown for the previous case cannot pass for this
    // one's.
    ShowMessage("");
    const size_t tones = RecordedTones().size();
    // Starts as the opposite of the expected result, so the check below passes only if the call
    // sets ok itself.
    bool ok = !c.ok;
    EXPECT_DOUBLE_EQ(ReadNumberChecked(screen, c.k, ok), c.value);
    EXPECT_EQ(ok, c.ok);
    // This second read must report a bad field just as the checked one does, hence the two tones
    // expected below.
    EXPECT_DOUBLE_EQ(ReadNumber(screen, c.k), c.value);
    const std::vector<uint8_t> strip = MessageStrip();
    char number[8];  // the field number right-aligned in two columns
    std::snprintf(number, sizeof number, "%2d", c.k);
    if (c.ok) {
      EXPECT_EQ(RecordedTones().size(), tones);
      EXPECT_EQ(strip, StripShowing("")) << "no message";
    } else {
      // Fatal on purpose: the lines below call back(), which needs at least one recorded tone.
      ASSERT_EQ(RecordedTones().size(), tones + 2) << "one beep per read";
      EXPECT_EQ(RecordedTones().back().hz, 220);
      EXPECT_EQ(RecordedTones().back().durationMs, 200u);
      EXPECT_EQ(strip, StripShowing(std::string(" INPUT SCREEN ERROR: Letters in Numeric field ") + number + " "));
    }
  }
}

}  // namespace

namespace {

// A number written as a number but beyond what a Real holds, too large or too
// small to be told from 0, is named as out of range, not as letters.
TEST_F(InputEditing, ANumberBeyondTheRealsIsOutOfRange) {
  const InputScreen screen = ParseLines({"1e400 1e-400 1e30x"});
  const struct {
    int16_t k;
    const char* message;
  } cases[] = {{1, " INPUT SCREEN ERROR: Number out of range in field  1 "},
               {2, " INPUT SCREEN ERROR: Number out of range in field  2 "},
               {3, " INPUT SCREEN ERROR: Letters in Numeric field  3 "}};
  for (const auto& c : cases) {
    ShowMessage("");
    bool ok = true;
    EXPECT_EQ(ReadNumberChecked(screen, c.k, ok), 0) << c.k;
    EXPECT_FALSE(ok) << c.k;
    EXPECT_EQ(MessageStrip(), StripShowing(c.message)) << c.k;
  }
}

}  // namespace
