// The options screen: the plot type, the two followed masses and their quantities,
// the steps per displayed frame, the solution method and the far end.
//
// The fields, in template order: 1 plot type, 2 mass number of graph 1, 3 its
// type, 4 mass number of graph 2, 5 its type, 6 display every, 7 solution method,
// 8 far end.
// Values are rounded half to even and judged before any option changes; a refused
// field keeps the screen open with the cursor on it.
#include "display/OptionsScreen.h"

#include <string>

#include "display/ProgramString.h"
#include "model/Guards.h"
#include "display/GraphScreen.h"
#include "model/ModelState.h"
#include "model/Validation.h"
#include "platform/Numeric.h"
#include "toolkit/InputDrawing.h"
#include "toolkit/InputEditing.h"
#include "toolkit/Screen.h"
#include "toolkit/Words.h"

InputScreen optionsScreen;

namespace {

constexpr int16_t optionsLineCount = 16;

// The allowed values of each field and the message for any other.
struct FieldRange {
  int32_t low;
  int32_t high;
  const char* message;
};
constexpr FieldRange fieldRanges[optionsFieldCount + 1] = {
    {0, 0, ""},
    {1, 5, "Plot type must be from 1 to 5"},
    {0, 0, ""},  // the followed masses: the string's, FollowedMassRefusal
    {1, 3, "Curve types must be from 1 to 3"},
    {0, 0, ""},
    {1, 3, "Curve types must be from 1 to 3"},
    {1, 1000, "Display every must be from 1 to 1000"},
    {1, 2, "Solution method must be 1 or 2"},
    {1, 3, "Far end must be 1, 2 or 3"},
};

bool IsFollowedMassField(int16_t k) { return k == followedMassField1 || k == followedMassField2; }

// An absorbing end reads the ring one crossing time back, which the current
// string's time step may not reach, and the midpoint step takes a damping only
// up to its limit for the time step: the message for it, or "". A followed
// mass is refused beyond the string when it is typed; the one in use stands
// (a string made shorter since follows no mass there, as a setup leaving the
// key out does).
std::string FieldRefusal(int16_t k, int32_t value) {
  if (IsFollowedMassField(k)) {
    OptionValues inUse = {};
    OptionsInUse(inUse);
    if (value == inUse[k]) return "";
  }
  std::string refusal = OptionRangeRefusal(k, value);
  if (!refusal.empty()) return refusal;
  if (k == farEndField && value == absorbingEnd) return AbsorbingEndRefusal();
  if (k == methodField && value == midpointMethod) return MidpointDampingRefusal();
  return "";
}

// Reads every field; on the first one that is not a number or out of range, the
// message stays on the message line with a beep, and badField names it.
bool ReadOptionFields(OptionValues& values, int16_t& badField) {
  for (int16_t k = 1; k <= optionsFieldCount; ++k) {
    bool ok = false;
    const Real value = ReadNumberChecked(optionsScreen, k, ok);
    badField = k;
    if (!ok) return false;  // ReadNumber's own message and beep
    values[k] = RoundHalfEven(value);
    const std::string refusal = FieldRefusal(k, values[k]);
    if (!refusal.empty()) {
      ShowMessage(TrFilled(refusal));
      Beep();
      return false;
    }
  }
  return true;
}

}  // namespace

std::string FollowedMassRefusal(int32_t mass, int16_t masses) {
  if (mass >= 0 && mass <= masses) return "";
  const std::string last = std::to_string(masses);
  return "Mass numbers must be from 0 (driven end) to " + last + " (far end)";
}

std::string OptionRangeRefusal(int16_t k, int32_t value) {
  if (IsFollowedMassField(k)) return FollowedMassRefusal(value, ActiveMassCount());
  if (k < 1 || k > optionsFieldCount) return "";
  const FieldRange& range = fieldRanges[k];
  if (value < range.low || value > range.high) return range.message;
  return "";
}

// Mass number k follows point k + 1.
void StoreOptions(const OptionValues& values) {
  solutionMethod = static_cast<int16_t>(values[7]);
  plotType = static_cast<int16_t>(values[1]);
  atomIndex1 = static_cast<int16_t>(values[2] + 1);
  curveType1 = static_cast<int16_t>(values[3]);
  atomIndex2 = static_cast<int16_t>(values[4] + 1);
  curveType2 = static_cast<int16_t>(values[5]);
  displayEvery = static_cast<int16_t>(values[6]);
  farEnd = static_cast<int16_t>(values[farEndField]);
}

void OptionsInUse(OptionValues& values) {
  values[0] = 0;
  values[1] = plotType;
  values[2] = atomIndex1 - 1;
  values[3] = curveType1;
  values[4] = atomIndex2 - 1;
  values[5] = curveType2;
  values[6] = displayEvery;
  values[7] = solutionMethod;
  values[farEndField] = farEnd;
}

// The field keeps its width: the number from its left edge, blanks after it.
void ShowOptionInUse(int16_t k) {
  if (k < 1 || k > optionsFieldCount) return;
  OptionValues values = {};
  OptionsInUse(values);
  std::string& text = optionsScreen.element[k].text;
  const size_t width = text.size();
  text = NumToStr(values[k], 1, 0);
  text.resize(width, ' ');
}

void ShowOptionsInUse() {
  for (int16_t k = 1; k <= optionsFieldCount; ++k) ShowOptionInUse(k);
}

// Each line's words in the language in use keep the English line's field
// columns, so that a field is in the same place in every language.
void BuildOptionsTemplate() {
  templateLines[1] = Tr("\"VENTARIS:          OPTIONS\"");
  templateLines[2] = "";
  templateLines[3] = Tr("\"A. You may select type of graph to plot:                     PLOT TYPES\"");
  templateLines[4] = Tr("\"   Select   1. Energy graph        3. Mode energies       1:  y  vs. time");
  templateLines[5] = Tr("\"            2. Time dependencies:  4. Energy balance      2:  vy vs. time\"");
  templateLines[6] = Tr("   \"Enter the code for the one you want\"") + NumToStr(plotType, 1, 0) +
                     Tr(" \"                3:  ay vs. time\"");
  templateLines[7] = Tr("\"            5. Resonance curve     2 and 5 follow the masses, 2 their types\"");
  templateLines[8] = Tr("\"            Mass #\"2+ \"Type\" 1         \"Mass #\"20+ \"Type\"1");
  templateLines[9] = Tr("\"B. You may vary the speed at which the graphs are plotted.\"");
  templateLines[10] = Tr("\"   Enter a positive integer (smaller numbers produce a slower plot)\"");
  templateLines[11] = Tr("            \"Display every \"") + NumToStr(displayEvery, 1, 0) + Tr("++ \"steps\"");
  templateLines[12] = Tr("\"C. You may vary the solution method to one of the following:\"");
  templateLines[13] = "\"            1.  Euler\"";
  templateLines[14] = "\"            2.  Verlet\"";
  templateLines[15] = Tr("    \"Enter the code for the one you want\"") + NumToStr(solutionMethod, 1, 0);
  templateLines[16] = Tr("\"D. Far end of the string:  1. absorbing   2. fixed   3. free   code \"") +
                      NumToStr(farEnd, 1, 0);
  ParseInputScreen(optionsScreen, optionsLineCount);
}

void RunOptionsScreen() {
  ClearScreen();
  DefineInputPort(0.0, 1.0, 0.0, 0.92);  // below the top strip
  ShowMessage(Tr("Press <ENTER> to accept data"));
  DrawDateBox();
  RunInputScreen(optionsScreen);
  OptionValues values = {};
  int16_t badField = 0;
  while (!LeftWithEscape(optionsScreen)) {
    if (ReadOptionFields(values, badField)) {
      StoreOptions(values);
      break;
    }
    DrawDateBox();  // the refusal's message bar covers the whole top strip
    RunInputScreenFrom(optionsScreen, badField);
  }
  SetUpGraphScreen();  // the graphs' ranges hold what the far end reflects
  ShowMessage("");
}
