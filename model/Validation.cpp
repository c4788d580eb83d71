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

// Whether a text fits the time step's field and, read back as the screen reads
// it, is a step whose far-end lag fits the ring.
bool Usable(const std::string& text, Real tCross) {
  if (text.empty() || text.size() > timeStepFieldWidth) return false;
  Real value = std::strtod(text.c_str(), nullptr);
  return value > 0 && LagFits(tCross, value);
}

// The multiple of 10^-decimals at or above least, written with that many
// decimals and a leading "0" dropped (".0011"). The division may round the
// multiple one short of least: the next multiple is then taken.
std::string PlainDecimal(Real least, int decimals, Real tCross) {
  const Real unit = std::pow(10.0, -decimals);
  const Real first = std::ceil(least / unit - 1e-9);
  std::string text;
  for (Real steps : {first, first + 1}) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, steps * unit);
    text = buffer[0] == '0' && buffer[1] == '.' ? buffer + 1 : buffer;
    if (Usable(text, tCross)) return text;
  }
  return "";
}

// The tightest plain decimal the field can hold at or above least, "" when
// none can (least above 99999 s). Five characters hold ".dddd", "d.ddd",
// "dd.dd" ... "ddddd": each count of decimals is tried once.
std::string SmallestPlainDecimal(Real least, Real tCross) {
  constexpr Real largestPlain = 99999;
  if (!(least <= largestPlain)) return "";
  std::string best;
  Real bestValue = INFINITY;
  for (int decimals = 0; decimals <= 4; ++decimals) {
    std::string text = PlainDecimal(least, decimals, tCross);
    if (text.empty()) continue;
    Real value = std::strtod(text.c_str(), nullptr);
    if (value < bestValue) {
      best = std::move(text);
      bestValue = value;
    }
  }
  return best;
}

// One digit times a power of ten at or above least ("3e-5", "4e12"), for steps
// below the field's four decimals or above its five digits. The digit and the
// power follow from log10 directly; the smallest such text that fits five
// characters is "1e-99", which serves every step below it.
std::string PowerOfTenText(Real least, Real tCross) {
  constexpr int smallestExponent = -99;
  const std::string floorText = "1e" + std::to_string(smallestExponent);
  if (!(least > std::pow(10.0, smallestExponent))) return floorText;
  int exponent = TruncToInt16(std::floor(std::log10(least)));
  Real digit = std::ceil(least / std::pow(10.0, exponent) - 1e-9);
  for (int tries = 0; tries < 2; ++tries) {
    if (digit > 9) {
      digit = 1;
      ++exponent;
    }
    std::string text = std::to_string(static_cast<int>(digit)) + "e" + std::to_string(exponent);
    if (Usable(text, tCross)) return text;
    digit += 1;  // the division rounded the digit one short
  }
  return "1e" + std::to_string(exponent + 1);
}

// The smallest usable time step, tCross / 400, rounded up to a text that the
// time step's five-character field can hold: a plain decimal (0.002, .0011)
// wherever one reaches it, else one digit and a power of ten. Every text is
// read back and checked, so a user who types it gets a string the model
// accepts. Nothing here counts: each candidate is computed at once, so no
// value of tCross can make the search run long.
std::string SmallestTimeStepText(Real tCross) {
  const Real least = tCross / ringMaxLag;
  std::string plain = SmallestPlainDecimal(least, tCross);
  std::string power = PowerOfTenText(least, tCross);
  if (plain.empty()) return power;
  bool powerTighter = std::strtod(power.c_str(), nullptr) < std::strtod(plain.c_str(), nullptr);
  return powerTighter ? power : plain;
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
