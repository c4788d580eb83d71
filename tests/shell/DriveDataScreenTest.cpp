// The data screen's drive, spring constant and damping through the whole
// program: the new lines below the time step (the old lines where they were),
// their checks, the mode that tunes the oscillator, the oscillator the string
// cannot carry, and the page of the string's physics that F2 shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "display/DataScreen.h"
#include "display/ProgramString.h"
#include "model/OwnFrequencies.h"
#include "display/PhysicsPage.h"
#include "model/Validation.h"
#include "platform/Numeric.h"
#include "tests/shell/ProgramRun.h"
#include "toolkit/InputEditing.h"

namespace {

using DriveDataScreen = ProgramRun;

constexpr unsigned char f2Scan = 60;
constexpr int optionsFarEndField = 8;
constexpr int portTop = 28;  // the InputPort's top edge: 0.08 of the screen's 349 rows

// The introduction's New data, the options' far end (1 absorbing, 2 fixed,
// 3 free), then the data screen with the cursor on its first field.
void ScriptDataScreen(const char* end = "1") {
  ScriptKey('N');
  ScriptEdits({{optionsFarEndField, end}});
  ScriptKey(enterKey);
}

// The top-left pixel of a cell's text, in screen pixels: the cells of the
// input screens are 8 by 20 pixels, their text 0.6 of a cell up and left.
int CellX(int column) { return RoundHalfAway(8 * (column - 0.6)); }
int CellY(int row) { return portTop + RoundHalfAway(20 * (row - 0.6)); }

// The data screen's template as it was before the drive's lines: the first 12
// lines, which must still stand where they stood.
void ParseTwelveLineTemplate(InputScreen& screen) {
  templateLines[1] = "\"VENTARIS\" ";
  templateLines[2] = "";
  templateLines[3] = "\"DATA FOR STRING: \"";
  templateLines[4] = "    \"Number of masses N =\" 30+ \"N <= 50";
  templateLines[5] = "    \"Masses:  left half = \"0.2+ \"kg    right half = \"0.2+ \"kg\" ";
  templateLines[6] = "";
  templateLines[7] = "\"DATA FOR PULSE: \"";
  templateLines[8] = "    \"amplitude   =\" 1.5++ \"mm";
  templateLines[9] = "    \"duration    =\" 2++ \"s\"";
  templateLines[10] = "";
  templateLines[11] = "\"DATA FOR NUMERICAL SOLUTION: \"";
  templateLines[12] = "     \"Integration time step  dt = \" 0.02+ \"s\"";
  ParseInputScreen(screen, 12);
}

// The first pixel row where the visible page and the other page differ
// between rows top and bottom (screen pixels), or -1.
int FirstDifferentRow(int top, int bottom) {
  for (int y = top; y <= bottom; ++y)
    for (int x = 0; x < 640; ++x)
      if (PagePixel(VisualPage(), x, y) != PagePixel(1 - VisualPage(), x, y)) return y;
  return -1;
}

}  // namespace

// Today's twelve lines stand where they stood, pixel for pixel: the old
// template, drawn on the other page, matches the screen down to the time step's
// row. Below it the new fields are black boxes of their widths in the blue
// port, on rows 14 and 15, and the foot names the page key.
TEST_F(DriveDataScreen, NewLinesStandBelowTheOldOnes) {
  ScriptDataScreen();
  ScriptEnd();
  ASSERT_EQ(Run(), scriptUsedUp);
  InputScreen old;
  ParseTwelveLineTemplate(old);
  SetActivePage(1 - VisualPage());
  DrawInputScreen(old);
  const int timeStepRowBottom = CellY(12) + 12;  // the box reaches 12 rows below the text's top
  EXPECT_EQ(FirstDifferentRow(portTop, timeStepRowBottom), -1) << "the old lines moved or changed";

  struct NewField {
    int16_t field, line, column, width;
    const char* text;
  } fields[] = {
      {driveKindField, 14, 15, 1, "1"},   {frequencyField, 14, 56, 7, "0.1    "}, {modeField, 14, 77, 2, "0 "},
      {springField, 15, 27, 5, "1.2  "}, {dampingField, 15, 57, 5, "0    "},
  };
  for (const NewField& f : fields) {
    const ScreenElement& e = dataScreen.element[f.field];
    EXPECT_EQ(e.line, f.line) << "field " << f.field;
    EXPECT_EQ(e.column, f.column) << "field " << f.field;
    EXPECT_EQ(e.text, f.text) << "field " << f.field;
    const int top = CellY(f.line) - 6;  // the box's margin above the glyphs
    const int left = CellX(f.column) - 1, right = left + 8 * f.width - 1;
    EXPECT_EQ(Pixel(left, top), black) << "field " << f.field << " box's left end";
    EXPECT_EQ(Pixel(right, top), black) << "field " << f.field << " box's right end";
    EXPECT_EQ(Pixel(left - 2, top), blue) << "field " << f.field << ": port left of the box";
  }
  const ScreenElement& foot = dataScreen.element[dataScreen.element[0].line];
  EXPECT_EQ(foot.line, 16);
  EXPECT_NE(foot.text.find("F2: accept, show the numbers"), std::string::npos) << foot.text;
  int whiteInFoot = 0;
  for (int x = CellX(2); x < CellX(76); ++x)
    for (int y = CellY(16); y < CellY(16) + 8; ++y) whiteInFoot += Pixel(x, y) == white;
  EXPECT_GT(whiteInFoot, 200) << "the foot's text is drawn";
}

namespace {

struct DriveRefusal {
  const char* name;
  const char* end;  // the options' far end
  std::vector<FieldEdit> edits;
  int16_t field;      // where the cursor waits
  const char* fix;    // typed over that field, then Enter
};

// Each case's message as the check gives it for the entries typed.
const std::vector<DriveRefusal>& DriveRefusals() {
  static const std::vector<DriveRefusal> refusals = {
      {"kind 0", "1", {{driveKindField, "0"}}, driveKindField, "2"},
      {"kind 4", "1", {{driveKindField, "4"}}, driveKindField, "1"},
      {"oscillator at 0 Hz", "1", {{driveKindField, "2"}, {frequencyField, "0      "}}, frequencyField, "0.2    "},
      {"oscillator at -0.1 Hz", "1", {{driveKindField, "2"}, {frequencyField, "-0.1   "}}, frequencyField, "0.2    "},
      {"mode 30 of 30 masses", "2", {{modeField, "30"}}, modeField, "29"},
      {"mode -1", "2", {{modeField, "-1"}}, modeField, "2 "},
      {"mode .5", "2", {{modeField, ".5"}}, modeField, "1 "},
      {"mode with an absorbing end", "1", {{modeField, "3 "}}, modeField, "0 "},
      {"K 0", "1", {{springField, "0    "}}, springField, "4.8  "},
      {"K -1.2", "1", {{springField, "-1.2 "}}, springField, "0.3  "},
      {"gamma -0.1", "1", {{dampingField, "-0.1 "}}, dampingField, "0.05 "},
      // K so weak that the absorbing end's lag, sqrt(m / K), outgrows the ring at dt 0.02
      {"K too weak for the ring", "1", {{springField, ".001 "}}, timeStepField, "0.05 "},
  };
  return refusals;
}

// The entries the data screen holds at the end of a run (its fields' values).
StringDataVerdict CheckTheScreen() {
  DataEntryValues e = {};
  for (int16_t k = 1; k <= dataFieldCount; ++k) e[k] = ReadNumber(dataScreen, k);
  return CheckDataEntries(e);
}

}  // namespace

// A refused entry of the new fields keeps the screen with the field's message
// and a beep, and the model keeps the start-up drive; typing over the field
// the cursor waits on and Enter is then taken.
TEST_F(DriveDataScreen, RefusesWhatTheModelCannotDrive) {
  for (const DriveRefusal& r : DriveRefusals()) {
    SetUp();
    ScriptDataScreen(r.end);
    ScriptEdits(r.edits);
    ScriptKey(enterKey);
    ScriptEnd();
    EXPECT_EQ(Run(), scriptUsedUp) << r.name;
    StringDataVerdict verdict = CheckTheScreen();
    EXPECT_FALSE(verdict.ok) << r.name;
    EXPECT_EQ(verdict.field, r.field) << r.name << ": " << verdict.message;
    EXPECT_TRUE(MessageLineShows(verdict.message)) << r.name;
    ASSERT_EQ(RecordedTones().size(), 1u) << r.name;
    EXPECT_EQ(RecordedTones()[0].hz, 220) << r.name;
    EXPECT_EQ(driveKind, pulseDrive) << r.name;
    EXPECT_EQ(driveMode, 0) << r.name;
    EXPECT_DOUBLE_EQ(springConstant, 1.2) << r.name;
    EXPECT_DOUBLE_EQ(dampingRate, 0) << r.name;

    SetUp();
    ScriptDataScreen(r.end);
    ScriptEdits(r.edits);
    ScriptKey(enterKey);
    ScriptText(r.fix);
    ScriptKey(enterKey);
    ScriptEnd();
    EXPECT_EQ(Run(), scriptUsedUp) << r.name << ": in the animation";
    EXPECT_TRUE(CheckTheScreen().ok) << r.name << " fixed";
    EXPECT_EQ(RecordedTones().size(), 1u) << r.name << " fixed";
  }
}

TEST_F(DriveDataScreen, MessagesNameTheField) {
  const struct {
    const char* name;
    DataEntryValues entries;
    int16_t end;
    const char* message;
  } cases[] = {
      {"kind", {0, 30, 0.2, 0.2, 1.5, 2, 0.02, 4, 0.1, 0, 1.2, 0}, absorbingEnd, "Drive must be 1, 2 or 3"},
      {"frequency", {0, 30, 0.2, 0.2, 1.5, 2, 0.02, 2, 0, 0, 1.2, 0}, absorbingEnd, "Frequency must be a number above 0 Hz"},
      {"mode", {0, 30, 0.2, 0.2, 1.5, 2, 0.02, 2, 0.1, 30, 1.2, 0}, fixedEnd,
       "Mode number must be a whole number from 0 to 29"},
      {"absorbing", {0, 30, 0.2, 0.2, 1.5, 2, 0.02, 2, 0.1, 3, 1.2, 0}, absorbingEnd,
       "There is no standing wave with an absorbing end: mode number must be 0"},
      {"K", {0, 30, 0.2, 0.2, 1.5, 2, 0.02, 1, 0.1, 0, 0, 0}, absorbingEnd, "Spring constant K must be a number above 0 N/m"},
      {"gamma", {0, 30, 0.2, 0.2, 1.5, 2, 0.02, 1, 0.1, 0, 1.2, -1}, absorbingEnd,
       "Damping gamma must be a number of 1/s, 0 or above"},
  };
  for (const auto& c : cases) {
    farEnd = c.end;
    EXPECT_EQ(CheckDataEntries(c.entries).message, c.message) << c.name;
  }
}

// Accepted drives reach the model: the pulse ignores the frequency, the
// oscillator takes it, a mode tunes it to the mode's own frequency (fixed or
// free end), which the frequency field then shows beside the mode.
TEST_F(DriveDataScreen, TakesTheDriveSpringsAndDamping) {
  struct Case {
    const char* name;
    const char* end;
    std::vector<FieldEdit> edits;
    int16_t kind, mode;
    Real frequency, k, gamma;
    const char* frequencyShown;
  };
  const Case cases[] = {
      {"pulse at 0 Hz", "1", {{frequencyField, "0      "}}, pulseDrive, 0, 0, 1.2, 0, "0      "},
      {"oscillator", "1", {{driveKindField, "2"}, {frequencyField, "0.25   "}}, oscillatorDrive, 0, 0.25, 1.2, 0, "0.25   "},
      {"K and gamma", "1", {{springField, "4.8  "}, {dampingField, "0.05 "}}, pulseDrive, 0, 0.1, 4.8, 0.05, "0.1    "},
      {"mode 3, fixed end", "2", {{driveKindField, "2"}, {modeField, "3 "}}, oscillatorDrive, 3, -1, 1.2, 0, "0.12197"},
      {"mode 3, free end", "3", {{driveKindField, "2"}, {modeField, "3 "}}, oscillatorDrive, 3, -1, 1.2, 0, "0.10349"},
  };
  for (const Case& c : cases) {
    SetUp();
    ScriptDataScreen(c.end);
    ScriptEdits(c.edits);
    ScriptKey(enterKey);
    ScriptEnd();
    EXPECT_EQ(Run(), scriptUsedUp) << c.name;
    EXPECT_TRUE(RecordedTones().empty()) << c.name;
    EXPECT_EQ(driveKind, c.kind) << c.name;
    EXPECT_EQ(driveMode, c.mode) << c.name;
    EXPECT_DOUBLE_EQ(springConstant, c.k) << c.name;
    EXPECT_DOUBLE_EQ(stiffness[1], c.k) << c.name;
    EXPECT_DOUBLE_EQ(stiffness[31], c.k) << c.name;
    EXPECT_DOUBLE_EQ(dampingRate, c.gamma) << c.name;
    if (c.mode > 0) {
      // f_n = sqrt(K/m)/pi sin(n pi / 2N) fixed, sin((2n - 1) pi / (4N - 2)) free
      Real top = std::sqrt(1.2 / 0.2) / M_PI;
      Real f = farEnd == freeEnd ? top * std::sin(5 * M_PI / 118) : top * std::sin(3 * M_PI / 60);
      EXPECT_NEAR(driveFrequency, f, 1e-12) << c.name;
    } else {
      EXPECT_DOUBLE_EQ(driveFrequency, c.frequency) << c.name;
    }
    EXPECT_EQ(dataScreen.element[frequencyField].text, c.frequencyShown) << c.name;
  }
}

// An oscillator above the string's highest frequency sqrt(K/m)/pi (0.7797 Hz
// for 0.2 kg on 1.2 N/m) is taken, with a word, a beep and a key before the
// graphs; the same at 0.5 Hz goes straight on.
TEST_F(DriveDataScreen, AnOscillatorTheStringCannotCarryIsTakenWithANote) {
  ScriptDataScreen();
  ScriptEdits({{driveKindField, "2"}, {frequencyField, "1      "}});
  ScriptKey(enterKey);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_EQ(driveKind, oscillatorDrive) << "taken";
  EXPECT_DOUBLE_EQ(driveFrequency, 1.0);
  EXPECT_TRUE(MessageLineShows("The string carries up to 0.7797 Hz: the wave will not travel"));
  EXPECT_EQ(RecordedTones().size(), 1u);
  EXPECT_EQ(Pixel(630, 340), blue) << "the screen waits for the key";

  SetUp();
  ScriptDataScreen();
  ScriptEdits({{leftMassField, "0.1 "}, {driveKindField, "2"}, {frequencyField, "1      "}});
  ScriptKey(enterKey);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_TRUE(MessageLineShows("Right half carries up to 0.7797 Hz: the wave will not travel past the middle"));

  SetUp();
  ScriptDataScreen();
  ScriptEdits({{driveKindField, "2"}, {frequencyField, "0.5    "}});
  ScriptKey(enterKey);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_TRUE(RecordedTones().empty());
  EXPECT_GT(simTime, 0) << "straight into the graphs";
}

// F2 takes the entries as Enter does and shows the page of numbers for the
// string just taken (here K 4.8 N/m, a fixed end): T = K h, mu = m / h,
// v = h sqrt(K/m), Z = sqrt(K m), sqrt(K/m)/pi, and the first own frequencies.
// A key brings the data screen back, where Enter goes on to the graphs.
TEST_F(DriveDataScreen, F2ShowsTheStringInNumbers) {
  ScriptDataScreen("2");
  ScriptEdits({{springField, "4.8  "}});
  ScriptExtendedKey(f2Scan);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_DOUBLE_EQ(springConstant, 4.8) << "taken";
  EXPECT_TRUE(MessageLineShows("Press any key to return to the data screen"));
  const int16_t lines = BuildPhysicsPage();
  std::string page;
  for (int16_t i = 1; i <= lines; ++i) page += templateLines[i] + "\n";
  for (const char* number : {"3.2 N", "0.3 kg/m", "3.266 m/s", "0.9798 kg/s", "1.559 Hz", "r = (Z1 - Z2) / (Z1 + Z2) = 0",
                             "2 Z1 / (Z1 + Z2) = 1", "far end fixed", "1: 0.08161", "15: 1.103"})
    EXPECT_NE(page.find(number), std::string::npos) << number << " missing from\n" << page;
  InputScreen expected;
  ParseInputScreen(expected, BuildPhysicsPage());
  SetActivePage(1 - VisualPage());
  DrawInputScreen(expected);
  EXPECT_EQ(FirstDifferentRow(portTop, 348), -1) << "the page shows its lines";

  SetUp();
  ScriptDataScreen("2");
  ScriptExtendedKey(f2Scan);
  ScriptKey(' ');
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_TRUE(MessageLineShows("Press <ENTER> to accept data")) << "back on the data screen";
  EXPECT_EQ(Pixel(CellX(15) - 1, CellY(14) - 6), black) << "with its drive field";
}

// With an absorbing end, and with a single mass, the page has no own
// frequencies to list and says why.
TEST_F(DriveDataScreen, ThePageSaysWhenThereAreNoOwnFrequencies) {
  ScriptDataScreen("1");
  ScriptExtendedKey(f2Scan);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  BuildPhysicsPage();
  EXPECT_EQ(templateLines[13], "\"OWN FREQUENCIES: none, there is no standing wave with an absorbing end\"");

  SetUp();
  ScriptDataScreen("2");
  ScriptEdits({{massCountField, "1  "}});
  ScriptExtendedKey(f2Scan);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  BuildPhysicsPage();
  EXPECT_EQ(templateLines[13], "\"OWN FREQUENCIES: none, no point of the string moves freely\"");
}

// A standing wave chosen with a fixed end: the options screen then refuses an
// absorbing end, which has none, and names the way back.
TEST_F(DriveDataScreen, TheOptionsKeepAModeFromTheAbsorbingEnd) {
  ScriptDataScreen("2");
  ScriptEdits({{driveKindField, "2"}, {modeField, "3 "}});
  ScriptKey(enterKey);
  ScriptKey(escapeKey);  // the animation
  ScriptKey('R');
  ScriptKey('O');
  ScriptEdits({{optionsFarEndField, "1"}});
  ScriptKey(enterKey);
  ScriptEnd();
  EXPECT_EQ(Run(), scriptUsedUp);
  EXPECT_EQ(farEnd, fixedEnd);
  EXPECT_EQ(driveMode, 3);
  EXPECT_TRUE(MessageLineShows("There is no standing wave with an absorbing end: set mode 0 (New data)"));
}
