#include "model/Validation.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include "model/Derivation.h"
#include "model/Guards.h"
#include "model/ModelState.h"

namespace {

StringDataVerdict Refuse(int16_t field, const char* message) { return {false, field, message}; }

// Whether a time step lets the far end's lag of tCross fit in the ring.
bool LagFits(Real tCross, Real step) { return tCross / step <= ringMaxLag; }

constexpr size_t timeStepFieldWidth = 5;  // characters of the data screen's field

// The tightest usable step found so far among the texts tried.
struct StepChoice {
  std::string text;
  Real value = INFINITY;
};

// Takes text when it fits the field, is usable, and is smaller than the choice so far.
void Consider(StepChoice& choice, std::string text, Real tCross) {
  if (text.size() > timeStepFieldWidth) return;
  Real value = std::strtod(text.c_str(), nullptr);
  if (!LagFits(tCross, value) || !(value < choice.value)) return;
  choice.text = std::move(text);
  choice.value = value;
}

// Fixed-point texts with 0 to 4 decimals, a leading "0" dropped where that
// makes room (".0011"): the first one at or above `least`, and the next.
void ConsiderFixed(StepChoice& choice, Real least, Real tCross) {
  for (int decimals = 0; decimals <= 4; ++decimals) {
    const Real unit = std::pow(10.0, -decimals);
    const Real first = std::ceil(least / unit - 1e-9);
    for (Real steps = first; steps <= first + 1; steps += 1) {
      char text[32];
      std::snprintf(text, sizeof text, "%.*f", decimals, steps * unit);
      Consider(choice, text[0] == '0' && text[1] == '.' ? text + 1 : text, tCross);
    }
  }
}

// Digits times a power of ten ("15e-6"), for steps too small for four decimals.
void ConsiderExponent(StepChoice& choice, Real least, Real tCross) {
  const int top = TruncToInt16(std::floor(std::log10(least)));
  for (int exponent = top - 1; exponent <= top; ++exponent) {
    const Real first = std::ceil(least / std::pow(10.0, exponent) - 1e-9);
    for (Real digits = first; digits <= first + 1; digits += 1) {
      char text[32];
      std::snprintf(text, sizeof text, "%.0fe%d", digits, exponent);
      Consider(choice, text, tCross);
    }
  }
}

// The smallest usable time step, tCross / 400, rounded up to the tightest text
// that the time step's five-character field can hold (0.002, .0011, 15e-6).
// Each text is read back and checked, so a user who types it gets a string the
// model accepts.
std::string SmallestTimeStepText(Real tCross) {
  const Real least = tCross / ringMaxLag;
  StepChoice choice;
  ConsiderFixed(choice, least, tCross);
  ConsiderExponent(choice, least, tCross);
  return choice.text;
}

}  // namespace

std::string AbsorbingEndRefusal() {
  if (dt == 0 || LagFits(crossingTime, dt)) return "";
  return "An absorbing end needs a time step of at least " + SmallestTimeStepText(crossingTime) + " s (New data)";
}

// Checks the entries in the order of the fields on the screen and names the
// first that the model cannot use. The number of masses is cut to 50 without a
// message, as the screen does. An amplitude of 0 is a string at rest; a
// negative amplitude (the pulse would be silenced at once) and a negative
// duration (only the decaying tail of a bell centred before the start) would
// give a string that never moves as the pulse says, so both are refused.
StringDataVerdict CheckStringData(Real massEntry, Real leftMassEntry, Real rightMassEntry,
                                  Real amplitudeMm, Real durationEntry, Real dtEntry) {
  if (!std::isfinite(massEntry) || TruncToInt16(massEntry) < 1)
    return Refuse(1, "Number of masses must be from 1 to 50");
  if (!std::isfinite(leftMassEntry) || !(leftMassEntry > 0))
    return Refuse(2, "Mass of the left half must be a number above 0 kg");
  if (!std::isfinite(rightMassEntry) || !(rightMassEntry > 0))
    return Refuse(3, "Mass of the right half must be a number above 0 kg");
  if (!std::isfinite(amplitudeMm) || amplitudeMm < 0)
    return Refuse(4, "Amplitude must be a number of mm, 0 or above");
  if (!std::isfinite(durationEntry) || !(durationEntry > 0))
    return Refuse(5, "Pulse duration must be a number above 0 s");
  Real step = std::fabs(dtEntry);
  if (!std::isfinite(step) || step == 0) return Refuse(6, "Time step must be a number other than 0 s");
  // Only an absorbing far end reads point N's past from the ring.
  if (farEnd == fixedEnd || farEnd == freeEnd) return {};
  int16_t n = TruncToInt16(massEntry);
  Real tCross = CrossingTime(n > maxMasses ? maxMasses : n, rightMassEntry);
  if (!LagFits(tCross, step)) {
    StringDataVerdict verdict{false, 6, ""};
    verdict.message = "For this string the time step must be at least " + SmallestTimeStepText(tCross) + " s";
    return verdict;
  }
  return {};
}
