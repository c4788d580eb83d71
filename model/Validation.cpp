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

// The smallest usable time step tCross / 400, rounded up to three significant
// digits and written out; the text itself is checked to be usable, so a user
// who types it gets a string the model accepts.
std::string SmallestTimeStepText(Real tCross) {
  Real least = tCross / ringMaxLag;
  Real unit = std::pow(10.0, std::floor(std::log10(least)) - 2);
  Real value = std::ceil(least / unit) * unit;
  char text[32];
  for (int tries = 0; tries < 3; ++tries) {
    std::snprintf(text, sizeof text, "%.3g", value);
    if (LagFits(tCross, std::strtod(text, nullptr))) break;
    value += unit;
  }
  return text;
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
