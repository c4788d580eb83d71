// The string data screen: the number of masses, the masses of the two halves,
// the pulse, the time step, and beneath them the drive, the spring constant and
// the damping. Accepted entries are checked, converted to the model's units
// (amplitude mm -> m), and start a new run on a new graph layout. F2 accepts
// them too and shows the string's physics in numbers on a page of its own.
#include "display/DataScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "display/GraphScreen.h"
#include "display/ProgramString.h"
#include "model/Derivation.h"
#include "model/ModelState.h"
#include "display/PhysicsPage.h"
#include "model/RunStart.h"
#include "model/Validation.h"
#include "platform/Numeric.h"
#include "toolkit/InputDrawing.h"
#include "toolkit/InputEditing.h"
#include "toolkit/Screen.h"
#include "toolkit/Words.h"

InputScreen dataScreen;

namespace {

constexpr int16_t dataScreenLines = 16;
constexpr int16_t fieldCount = dataFieldCount;

// The entries as typed, before conversion; entry[0] unused.
struct DataEntries {
  DataEntryValues entry = {};
};

// The key at the screen's foot that accepts the entries and shows the page of
// the string's physics.
constexpr const char* physicsPageKey = "F2";

// Reads every field in screen order; on the first one that is not a number the
// toolkit has already shown its message and beeped, and that field is returned.
int16_t ReadEntries(DataEntries& entries) {
  for (int16_t k = 1; k <= fieldCount; k++) {
    bool ok = true;
    entries.entry[k] = ReadNumberChecked(dataScreen, k, ok);
    if (!ok) {
      return k;
    }
  }
  return 0;
}

// The field at fault, with its message shown and a beep, or 0 when the model can
// use every value.
int16_t RefusedField(const DataEntries& entries) {
  StringDataVerdict verdict = CheckDataEntries(entries.entry);
  if (verdict.ok) {
    return 0;
  }
  ShowMessage(TrFilled(verdict.message));
  Beep();
  return verdict.field;
}

// The number of masses field shows the number the run uses when that is not
// what was typed (above 50 cut to 50, or written otherwise: "9."), so the screen,
// when next opened, tells the string as it is. The field keeps its width.
void ShowMassCountInUse(Real typed) {
  if (typed == massCount) return;
  std::string& text = dataScreen.element[massCountField].text;
  std::string shown = NumToStr(massCount, 0, 0);
  shown.resize(std::max(text.size(), shown.size()), ' ');
  text = shown;
}

// The most significant digits of x that a field of `width` characters holds.
std::string FittingNumber(Real x, size_t width) {
  for (int digits = static_cast<int>(width); digits >= 1; --digits) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", digits, x);
    if (std::string(text).size() <= width) return text;
  }
  return "";
}

// With a mode chosen, the frequency field shows the mode's own frequency that
// the oscillator runs at (to the digits the field holds), beside the mode.
void ShowDriveFrequencyInUse() {
  if (driveMode < 1) return;
  std::string& text = dataScreen.element[frequencyField].text;
  std::string shown = FittingNumber(driveFrequency, text.size());
  if (shown.empty()) return;
  shown.resize(text.size(), ' ');
  text = shown;
}

// Stores the accepted entries in SI units. A number of masses above the largest
// string is cut without a message; the kind and the mode are whole numbers
// (checked).
void StoreEntries(const DataEntries& entries) {
  const Real* e = entries.entry;
  leftMass = e[leftMassField];
  rightMass = e[rightMassField];
  dt = e[timeStepField];
  pulseAmplitude = e[amplitudeField] / 1000.0;
  pulseDuration = e[durationField];
  massCount = ClampInt16(TruncToInt(e[massCountField]));
  if (massCount > maxMasses) {
    massCount = maxMasses;
  }
  driveKind = ClampInt16(TruncToInt(e[driveKindField]));
  driveFrequency = e[frequencyField];
  driveMode = ClampInt16(TruncToInt(e[modeField]));
  springConstant = e[springField];
  dampingRate = e[dampingField];
  ShowMassCountInUse(e[massCountField]);
}

// A new run on the accepted entries: the string derived from them, time 0 (which
// tunes the oscillator to a chosen mode), and the graph screen laid out for them.
void StartStringRun(const DataEntries& entries) {
  StoreEntries(entries);
  DeriveString();
  InitialState();
  ShowDriveFrequencyInUse();
  SetUpGraphScreen();
}

// An oscillator that the string cannot carry is accepted, with a word and a
// key: the user sees why nothing travels before the graphs show it.
void NoteDriveFrequency() {
  std::string note = DriveFrequencyNote();
  if (note.empty()) return;
  ShowMessage(note);
  Beep();
  WaitKey();
}

bool LeftWithPhysicsKey(const InputScreen& screen) { return screen.element[0].text == physicsPageKey; }

void ShowDataScreenMessage() {
  ShowMessage(Tr("Press <ENTER> to accept data"));
  DrawDateBox();
}

}  // namespace

void BuildDataScreen() {
  // Each line's words in the language in use keep the English line's field
  // columns, so that a field is in the same place in every language.
  templateLines[1] = "\"VENTARIS\" ";
  templateLines[2] = "";
  templateLines[3] = Tr("\"DATA FOR STRING: \"");
  templateLines[4] = Tr("    \"Number of masses N =\" 30+ \"N <= ") + NumToStr(50.0, 0, 0);
  templateLines[5] = Tr("    \"Masses:  left half = \"0.2+ \"kg    right half = \"0.2+ \"kg\" ");
  templateLines[6] = "";
  templateLines[7] = Tr("\"DATA FOR PULSE: \"");
  templateLines[8] = Tr("    \"amplitude   =\" 1.5++ \"mm");
  templateLines[9] = Tr("    \"duration    =\" 2++ \"s\"");
  templateLines[10] = "";
  templateLines[11] = Tr("\"DATA FOR NUMERICAL SOLUTION: \"");
  templateLines[12] = Tr("     \"Integration time step  dt = \" 0.02+ \"s\"");
  templateLines[13] = Tr("\"DATA FOR DRIVE, SPRINGS AND DAMPING: \"");
  templateLines[14] = Tr("    \"drive =\" 1 \"(1 pulse,2 sine,3 hand)  frequency =\" 0.1++++ \"Hz  mode =\" 0+");
  templateLines[15] = Tr("    \"spring constant K =\" 1.2++ \"N/m   damping gamma =\" 0++++ \"1/s\"");
  static_assert(std::string_view(physicsPageKey) == "F2", "the last line names the physics page's key");
  templateLines[16] = Tr("\"    mode n: the n-th own frequency, 0 none     F2: accept, show the numbers\"");
  ParseInputScreen(dataScreen, dataScreenLines);
}

// Shows the screen until its entries are accepted or it is left with Escape.
// A refused entry keeps the screen open with its message on the message line and
// the cursor on that field; the model changes only once every entry is good.
// The page key accepts the entries as Enter does, shows the string's physics
// until a key, and comes back to the screen where the user was.
void EditStringData() {
  ClearScreen();
  DefineInputPort(0.0, 1.0, 0.0, 0.92);
  ShowDataScreenMessage();
  DataEntries entries;
  int16_t startField = massCountField;
  for (;;) {
    RunInputScreenFrom(dataScreen, startField);
    if (LeftWithEscape(dataScreen)) {
      break;
    }
    int16_t current = dataScreen.element[0].kind;
    startField = ReadEntries(entries);
    if (startField == 0) {
      startField = RefusedField(entries);
    }
    if (startField != 0) {
      DrawDateBox();  // the message bar covers the whole top strip
      continue;
    }
    StartStringRun(entries);
    NoteDriveFrequency();
    if (!LeftWithPhysicsKey(dataScreen)) break;
    ShowPhysicsPage();
    DefineInputPort(0.0, 1.0, 0.0, 0.92);
    ShowDataScreenMessage();
    startField = current;
  }
  ShowMessage("");
}

// Until the user first accepts the data screen, the string is the one it shows,
// as if accepted unchanged: Graphs or Options chosen first run the same string,
// on the same graph ranges, that New data then offers. Values the model could
// not use (never the case for the screen as built) leave the model alone.
void AcceptShownStringData() {
  DataEntries entries;
  if (ReadEntries(entries) != 0) {
    return;
  }
  if (!CheckDataEntries(entries.entry).ok) {
    return;
  }
  StartStringRun(entries);
}

namespace {

void ShowFieldValue(int16_t field, Real x) {
  std::string& text = dataScreen.element[field].text;
  std::string shown = FittingNumber(x, text.size());
  if (shown.empty()) return;
  shown.resize(text.size(), ' ');
  text = shown;
}

}  // namespace

void ShowDriveValuesInUse() {
  if (dataScreen.element[0].line < dataFieldCount) return;  // not built
  ShowFieldValue(amplitudeField, pulseAmplitude * 1000);
  ShowFieldValue(frequencyField, driveFrequency);
  ShowFieldValue(modeField, driveMode);
  ShowFieldValue(springField, springConstant);
  ShowFieldValue(dampingField, dampingRate);
}
