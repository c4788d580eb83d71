// The options screen: its fields, acceptance, Escape, and the judging of values.
#include <string>

#include "DisplayFixture.h"
#include "display/OptionsScreen.h"
#include "toolkit/InputTemplates.h"

namespace {

// Drives the options screen with scripted keys and checks what it leaves in the option variables,
// the template and the message line. The keys are queued before RunOptionsScreen is called, since
// the call takes its input from that queue and returns once the screen is accepted or escaped.
// Tests then compare a snapshot of seven options with the expected set. A refused entry does not
// end the call, so those tests go through RunCaught, which gives -1 when the screen asks for input
// beyond the script.
constexpr unsigned char enterKey = 13;
constexpr unsigned char escapeKey = 27;
constexpr unsigned char tabKey = 9;

// Members stand in the order of fields 1 to 7, and the expected values are positional, so
// reordering them would silently change every case. The atom members hold point indices, one more
// than the mass number typed: mass 20 is 21.
struct Options {
  int16_t plotType, atomIndex1, curveType1, atomIndex2, curveType2, displayEvery, solutionMethod;
  bool operator==(const Options&) const = default;
};

Options Current() {
  return {plotType, atomIndex1, curveType1, atomIndex2, curveType2, displayEvery, solutionMethod};
}

// Lets a failed comparison print readable options. Both atoms come before both curve types here,
// unlike the order of the initialisers.
std::ostream& operator<<(std::ostream& os, const Options& o) {
  return os << "plot " << o.plotType << " atoms " << o.atomIndex1 << "," << o.atomIndex2 << " types "
            << o.curveType1 << "," << o.curveType2 << " every " << o.displayEvery << " method "
            << o.solutionMethod;
}

class OptionsScreen : public DisplayTest {
 protected:
  void SetUp() override {
    // The base set-up resets the layers and sets the defaults, so the template has to be built
    // after it.
    DisplayTest::SetUp();
    BuildOptionsTemplate();
  }
  // Enter, and the mouse read of the polling pass that sees it.
  static void ScriptEnter() {
    ScriptKey(enterKey);
    ScriptIdle(1);
  }
  // From field 1, Tab to field k and overtype it.
  static void ScriptField(int k, const std::string& text) {
    // Field k takes k - 1 Tabs, none for field 1. Typing replaces only as many characters as the
    // text has, so callers pad with spaces to cover a longer old value.
    for (int i = 1; i < k; ++i) ScriptKey(tabKey);
    ScriptText(text);
  }
};

TEST_F(OptionsScreen, FieldsCarryTheCurrentValues) {
  const struct {
    int16_t line, column;
    const char* text;
  } fields[] = {{6, 41, "2"}, {8, 21, "2 "},   {8, 31, "1"}, {8, 49, "20 "},
                {8, 59, "1"}, {11, 29, "10  "}, {15, 42, "1"}, {16, 71, "1"}};
  for (int k = 1; k <= 8; ++k) {
    const ScreenElement& e = optionsScreen.element[k];
    EXPECT_EQ(e.kind, NumberField) << "field " << k;
    EXPECT_EQ(e.line, fields[k - 1].line) << "field " << k;
    EXPECT_EQ(e.column, fields[k - 1].column) << "field " << k;
    EXPECT_EQ(e.text, fields[k - 1].text) << "field " << k;
  }
  EXPECT_EQ(optionsScreen.element[9].kind, Label);
}

// Both methods are offered as working ones: line 14 names Verlet alone.
TEST_F(OptionsScreen, OffersVerletAsAWorkingMethod) {
  int found = 0;
  // Element 0 is no part of the picture: its line member holds the index of the last element.
  for (int16_t i = 1; i <= optionsScreen.element[0].line; ++i) {
    const ScreenElement& e = optionsScreen.element[i];
    if (e.line != 14) continue;
    EXPECT_EQ(e.text, "            2.  Verlet");
    ++found;
  }
  EXPECT_EQ(found, 1);
}

TEST_F(OptionsScreen, AcceptingUnchangedTakesTheTemplateAtoms) {
  ScriptEnter();
  RunOptionsScreen();
  EXPECT_EQ(Current(), (Options{2, 3, 1, 21, 1, 10, 1}));
  EXPECT_EQ(MessageLine(), MessageLineWith(""));
}

TEST_F(OptionsScreen, EscapeKeepsTheOptionsAndTheEditedText) {
  const Options before = Current();
  ScriptField(6, "25  ");
  ScriptKey(escapeKey);
  ScriptIdle(1);
  RunOptionsScreen();
  EXPECT_EQ(Current(), before);
  EXPECT_EQ(optionsScreen.element[6].text, "25  ");
}

struct AcceptCase {
  int field;
  const char* text;
  Options expected;
};

// Values are rounded half to even: 2.5 gives 2, 3.5 gives 4.
TEST_F(OptionsScreen, AcceptedValuesAreRoundedHalfToEven) {
  const AcceptCase cases[] = {
      {6, "2.5 ", {2, 3, 1, 21, 1, 2, 1}},  {6, "3.5 ", {2, 3, 1, 21, 1, 4, 1}},
      {6, "1000", {2, 3, 1, 21, 1, 1000, 1}}, {2, "0 ", {2, 1, 1, 21, 1, 10, 1}},
      {4, "30 ", {2, 3, 1, 31, 1, 10, 1}},  {1, "1", {1, 3, 1, 21, 1, 10, 1}},
      {1, "3", {3, 3, 1, 21, 1, 10, 1}},    {1, "4", {4, 3, 1, 21, 1, 10, 1}},
  };
  for (const AcceptCase& c : cases) {
    // Each case starts again from the defaults; otherwise an option accepted in one case would
    // carry over into the next one's expected set.
    OpenGraphics();
    BuildOptionsTemplate();
    ScriptField(c.field, c.text);
    ScriptEnter();
    RunOptionsScreen();
    EXPECT_EQ(Current(), c.expected) << "field " << c.field << " text '" << c.text << "'";
  }
}

// On a string shorter than a followed mass (N made 12 since mass 20 was
// chosen), the mass in use still stands when the screen is accepted; a mass
// typed beyond the string is refused in the screen's words.
TEST_F(OptionsScreen, AFollowedMassBeyondAShortenedStringStandsUntilRetyped) {
  StringData d;
  d.n = 12;
  UseString(d);
  BuildOptionsTemplate();
  ScriptEnter();
  RunOptionsScreen();
  EXPECT_EQ(Current(), (Options{2, 3, 1, 21, 1, 10, 1})) << "mass 20, in use, stands";

  // With N = 12 the highest mass number is 12, so 13 is the first one refused.
  ScriptField(4, "13 ");
  ScriptEnter();
  EXPECT_EQ(RunCaught(RunOptionsScreen), -1) << "the screen waits for input again";
  // Taken before ShowMessage draws the expected picture over the same strip.
  const std::vector<uint8_t> shown = MessageLine();
  ShowMessage("Mass numbers must be from 0 (driven end) to 12 (far end)");
  DrawDateBox();
  EXPECT_EQ(shown, MessageLine()) << "the refusal in the screen's words";
  EXPECT_EQ(Current().atomIndex2, 21);
  BuildOptionsTemplate();
  ScriptField(4, "12 ");
  ScriptEnter();
  RunOptionsScreen();
  // Mass 12 is stored as point 13, which is N + 1, the last point of the string.
  EXPECT_EQ(Current().atomIndex2, 13) << "the far end, mass 12, taken";
}

struct RefusalCase {
  int field;
  const char* bad;
  const char* message;
  const char* good;  // typed next, with the cursor back on the field
  Options accepted;
};

class OptionsRefusal : public OptionsScreen, public ::testing::WithParamInterface<RefusalCase> {};

// A refused value keeps the screen open with its message and a beep, changes no
// option, and leaves the cursor on the refused field.
TEST_P(OptionsRefusal, KeepsTheScreenAndTheOptions) {
  const RefusalCase& c = GetParam();
  const Options before = Current();
  ScriptField(c.field, c.bad);
  ScriptEnter();
  EXPECT_EQ(RunCaught(RunOptionsScreen), -1) << "the screen waits for input again";
  EXPECT_EQ(Current(), before);
  EXPECT_FALSE(RecordedTones().empty()) << "a beep";
  const std::vector<uint8_t> shown = MessageLine();
  ShowMessage(c.message);
  DrawDateBox();
  EXPECT_EQ(shown, MessageLine()) << "the message, and the date box drawn again over its bar";

  // The first run was broken off while waiting, so the second half starts afresh and repeats the
  // refusal.
  OpenGraphics();
  BuildOptionsTemplate();
  ScriptField(c.field, c.bad);
  ScriptEnter();
  // No Tabs are sent here: the text reaches the right field only if the refusal left the cursor
  // there.
  ScriptText(c.good);
  ScriptEnter();
  RunOptionsScreen();
  EXPECT_EQ(Current(), c.accepted);
  EXPECT_EQ(MessageLine(), MessageLineWith(""));
}

// The fixture's string has N = 30, hence the mass limits 0 to 30. Several bad values sit just past
// a limit, such as 31 and 1001. The entry 0.5 rounds half to even to 0, below the minimum of 1. A
// blank field gets the same message as letters. The good text is padded where the bad one was
// longer: "7 " over "51" must not leave "71".
INSTANTIATE_TEST_SUITE_P(
    Fields, OptionsRefusal,
    ::testing::Values(
        RefusalCase{1, "6", "Plot type must be from 1 to 5", "1", {1, 3, 1, 21, 1, 10, 1}},
        RefusalCase{2, "51", "Mass numbers must be from 0 (driven end) to 30 (far end)", "7 ", {2, 8, 1, 21, 1, 10, 1}},
        RefusalCase{4, "31 ", "Mass numbers must be from 0 (driven end) to 30 (far end)", "30 ", {2, 3, 1, 31, 1, 10, 1}},
        RefusalCase{2, "x ", " INPUT SCREEN ERROR: Letters in Numeric field  2 ", "5 ", {2, 6, 1, 21, 1, 10, 1}},
        RefusalCase{3, "4", "Curve types must be from 1 to 3", "3", {2, 3, 3, 21, 1, 10, 1}},
        RefusalCase{4, "-1 ", "Mass numbers must be from 0 (driven end) to 30 (far end)", "0  ", {2, 3, 1, 1, 1, 10, 1}},
        RefusalCase{5, "0", "Curve types must be from 1 to 3", "2", {2, 3, 1, 21, 2, 10, 1}},
        RefusalCase{6, "0.5 ", "Display every must be from 1 to 1000", "1   ", {2, 3, 1, 21, 1, 1, 1}},
        RefusalCase{6, "1001", "Display every must be from 1 to 1000", "999 ", {2, 3, 1, 21, 1, 999, 1}},
        RefusalCase{6, "    ", " INPUT SCREEN ERROR: Letters in Numeric field  6 ", "5   ", {2, 3, 1, 21, 1, 5, 1}},
        RefusalCase{7, "3", "Solution method must be 1 or 2", "2", {2, 3, 1, 21, 1, 10, 2}}));

}  // namespace
