// The string data screen: the number of masses, the masses of the two halves,
// the pulse and the time step. Accepted entries are checked, converted to the
// model's units (amplitude mm -> m), and start a new run on a new graph layout.
#include "model/DataScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "display/GraphScreen.h"
#include "model/Derivation.h"
#include "model/ModelState.h"
#include "model/Pulse.h"
#include "model/Validation.h"
#include "platform/Numeric.h"
#include "toolkit/InputDrawing.h"
#include "toolkit/InputEditing.h"
#include "toolkit/Screen.h"

InputScreen dataScreen;

namespace {

constexpr int16_t dataScreenLines = 12;

// Fields in template order.
enum DataField : int16_t {
  massCountField = 1,
  leftMassField,
  rightMassField,
  amplitudeField,
  durationField,
  timeStepField,
  fieldCount = timeStepField
};

// The entries as typed, before conversion; entry[0] unused.
struct DataEntries {
  Real entry[fieldCount + 1] = {};
};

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
  const Real* e = entries.entry;
  StringDataVerdict verdict = CheckStringData(e[massCountField], e[leftMassField],
                                              e[rightMassField], e[amplitudeField],
                                              e[durationField], e[timeStepField]);
  if (verdict.ok) {
    return 0;
  }
  ShowMessage(verdict.message);
  Beep();
  return verdict.field;
}

// The number of masses field shows the number the run uses when that is not
// what was typed (above 50 cut to 50, a fraction truncated), so the screen,
// when next opened, tells the string as it is. The field keeps its width.
void ShowMassCountInUse(Real typed) {
  if (typed == massCount) return;
  std::string& text = dataScreen.element[massCountField].text;
  std::string shown = NumToStr(massCount, 0, 0);
  shown.resize(std::max(text.size(), shown.size()), ' ');
  text = shown;
}

// Stores the accepted entries in SI units. A number of masses above the largest
// string is cut without a message.
void StoreEntries(const DataEntries& entries) {
  const Real* e = entries.entry;
  leftMass = e[leftMassField];
  rightMass = e[rightMassField];
  dt = std::fabs(e[timeStepField]);
  pulseAmplitude = e[amplitudeField] / 1000.0;
  pulseDuration = e[durationField];
  massCount = ClampInt16(TruncToInt(e[massCountField]));
  if (massCount > maxMasses) {
    massCount = maxMasses;
  }
  ShowMassCountInUse(e[massCountField]);
}

// A new run on the accepted entries: the string derived from them, time 0, and
// the graph screen laid out for them.
void StartStringRun(const DataEntries& entries) {
  StoreEntries(entries);
  DeriveString();
  InitialState();
  SetUpGraphScreen();
}

}  // namespace

void BuildDataScreen() {
  templateLines[1] = "\"VENTARIS\" ";
  templateLines[2] = "";
  templateLines[3] = "\"DATA FOR STRING: \"";
  templateLines[4] = "    \"Number of masses N =\" 30+ \"N <= " + NumToStr(50.0, 0, 0);
  templateLines[5] = "    \"Masses:  left half = \"0.2+ \"kg    right half = \"0.2+ \"kg\" ";
  templateLines[6] = "";
  templateLines[7] = "\"DATA FOR PULSE: \"";
  templateLines[8] = "    \"amplitude   =\" 1.5++ \"mm";
  templateLines[9] = "    \"duration    =\" 2++ \"s\"";
  templateLines[10] = "";
  templateLines[11] = "\"DATA FOR NUMERICAL SOLUTION: \"";
  templateLines[12] = "     \"Integration time step  dt = \" 0.02+ \"s\"";
  ParseInputScreen(dataScreen, dataScreenLines);
}

// Shows the screen until its entries are accepted or it is left with Escape.
// A refused entry keeps the screen open with its message on the message line and
// the cursor on that field; the model changes only once every entry is good.
void EditStringData() {
  ClearScreen();
  DefineInputPort(0.0, 1.0, 0.0, 0.92);
  ShowMessage("Press <ENTER> to accept data");
  DrawDateBox();
  DataEntries entries;
  int16_t startField = massCountField;
  for (;;) {
    RunInputScreenFrom(dataScreen, startField);
    if (LeftWithEscape(dataScreen)) {
      break;
    }
    startField = ReadEntries(entries);
    if (startField == 0) {
      startField = RefusedField(entries);
    }
    if (startField == 0) {
      StartStringRun(entries);
      break;
    }
    DrawDateBox();  // the message bar covers the whole top strip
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
  const Real* e = entries.entry;
  if (!CheckStringData(e[massCountField], e[leftMassField], e[rightMassField], e[amplitudeField],
                       e[durationField], e[timeStepField]).ok) {
    return;
  }
  StartStringRun(entries);
}
