#include "model/Validation.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include "model/Derivation.h"
#include "model/Guards.h"
#include "model/ModelState.h"

namespace {

StringDataVerdict Refuse(int16_t field, const char* message) { return {false, field, message}; }

// Whether a time step lets the far end's lag of tCross fit in the ring.
bool LagFits(Real tCross, Real step) { return tCross / step <= ringMaxLag; }

constexpr size_t timeStepFieldWidth = 5;  // characters of the data screen's field

// Text of `value` written with `decimals` decimals, or of m times the power of
// ten `exponent` when decimals is negative.
std::string StepText(Real value, int decimals, int exponent) {
  char text[32];
  if (decimals >= 0) {
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
  } else {
    std::snprintf(text, sizeof text, "%.0fe%d", value, exponent);
  }
  return text;
}

// The smallest usable time step, tCross / 400, rounded up to a text that the
// time step's field can hold: three decimals (0.002), or for a step below a
// millisecond one digit and a power of ten (6e-4). The text is checked to be
// usable, so a user who types it gets a string the model accepts.
std::string SmallestTimeStepText(Real tCross) {
  const Real least = tCross / ringMaxLag;
  if (least >= 0.001) {
    for (int decimals = 3; decimals >= 0; --decimals) {
      const Real unit = std::pow(10.0, -decimals);
      for (Real steps = std::ceil(least / unit - 1e-9);; steps += 1) {
        std::string text = StepText(steps * unit, decimals, 0);
        if (text.size() > timeStepFieldWidth) break;
        if (LagFits(tCross, std::strtod(text.c_str(), nullptr))) return text;
      }
    }
    return StepText(least, 3, 0);
  }
  const int exponent = TruncToInt16(std::floor(std::log10(least)));
  const Real unit = std::pow(10.0, exponent);
  for (Real digit = std::ceil(least / unit - 1e-9); digit <= 10; digit += 1) {
    std::string text = digit < 10 ? StepText(digit, -1, exponent) : StepText(1, -1, exponent + 1);
    if (LagFits(tCross, std::strtod(text.c_str(), nullptr))) return text;
  }
  return StepText(1, -1, exponent + 1);
}

}  // namespace

// Checks the entries in the order of the fields on the screen and names the
// first that the model cannot use. The number of masses is cut to 50 without a
// message, as the screen does; any amplitude is allowed (0 gives a still
// string, a negative one the suppressed pulse).
StringDataVerdict CheckStringData(Real massEntry, Real leftMassEntry, Real rightMassEntry,
                                  Real amplitudeMm, Real durationEntry, Real dtEntry) {
  if (!std::isfinite(massEntry) || TruncToInt16(massEntry) < 1)
    return Refuse(1, "Number of masses must be from 1 to 50");
  if (!std::isfinite(leftMassEntry) || !(leftMassEntry > 0))
    return Refuse(2, "Mass of the left half must be a number above 0 kg");
  if (!std::isfinite(rightMassEntry) || !(rightMassEntry > 0))
    return Refuse(3, "Mass of the right half must be a number above 0 kg");
  if (!std::isfinite(amplitudeMm)) return Refuse(4, "Amplitude must be a finite number of mm");
  if (!std::isfinite(durationEntry) || durationEntry == 0)
    return Refuse(5, "Pulse duration must be a number other than 0 s");
  Real step = std::fabs(dtEntry);
  if (!std::isfinite(step) || step == 0) return Refuse(6, "Time step must be a number other than 0 s");
  int16_t n = TruncToInt16(massEntry);
  Real tCross = CrossingTime(n > maxMasses ? maxMasses : n, rightMassEntry);
  if (!LagFits(tCross, step)) {
    StringDataVerdict verdict{false, 6, ""};
    verdict.message = "For this string the time step must be at least " + SmallestTimeStepText(tCross) + " s";
    return verdict;
  }
  return {};
}
