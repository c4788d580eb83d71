#include "model/Validation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include "model/Derivation.h"
#include "model/Guards.h"
#include "model/ModelState.h"

const char* const noStandingWaveText = "There is no standing wave with an absorbing end";

namespace {

StringDataVerdict Refuse(int16_t field, const char* message) { return {false, field, message}; }

// A limit written with at most four significant digits, rounded down so that
// the number named is itself accepted (1 / 0.02 s gives "50", not "49.99").
std::string NumberAtMost(Real limit) {
  if (!PositiveFinite(limit)) return "0";
  const Real unit = std::pow(10.0, std::floor(std::log10(limit)) - 3);
  const Real rounded = std::floor(limit / unit * (1 + 1e-12)) * unit;
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", rounded);
  return text;
}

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


bool Absorbing(int16_t end) { return !FarEndReflects(end); }

bool WholeNumber(Real x) { return std::isfinite(x) && x == std::floor(x); }

// The number of masses the entry gives (checked to be at least 1), cut to 50.
int16_t MassCountOf(Real massEntry) {
  int16_t n = TruncToInt16(massEntry);
  return n > maxMasses ? maxMasses : n;
}

// The string's own entries, fields 1 to 6, but for the lag of an absorbing end.
// The number of masses is a whole number; above 50 it is cut to 50, as the
// screen does (and shows). A negative time step is refused as a negative
// amplitude is: a run goes forward in time. An
// amplitude of 0 is a string at rest; a negative amplitude (the pulse would be
// silenced at once) and a negative duration (only the decaying tail of a bell
// centred before the start) would give a string that never moves as the pulse
// says, so both are refused.
StringDataVerdict CheckStringFields(const DataEntryValues& e) {
  if (!std::isfinite(e[massCountField]) || TruncToInt16(e[massCountField]) < 1)
    return Refuse(massCountField, "Number of masses must be from 1 to 50");
  if (!WholeNumber(e[massCountField])) return Refuse(massCountField, "Number of masses must be a whole number");
  if (!std::isfinite(e[leftMassField]) || !(e[leftMassField] > 0))
    return Refuse(leftMassField, "Mass of the left half must be a number above 0 kg");
  if (!std::isfinite(e[rightMassField]) || !(e[rightMassField] > 0))
    return Refuse(rightMassField, "Mass of the right half must be a number above 0 kg");
  if (!std::isfinite(e[amplitudeField]) || e[amplitudeField] < 0)
    return Refuse(amplitudeField, "Amplitude must be a number of mm, 0 or above");
  if (!std::isfinite(e[durationField]) || !(e[durationField] > 0))
    return Refuse(durationField, "Pulse duration must be a number above 0 s");
  if (!PositiveFinite(e[timeStepField])) return Refuse(timeStepField, "Time step must be a number above 0 s");
  return {};
}

// The drive's kind is a code; the oscillator's frequency counts only when no
// mode sets it; a mode is one of the N - 1 standing waves of the moving points,
// and there are none with an absorbing far end.
StringDataVerdict CheckDriveFields(StringState& s, const DataEntryValues& e) {
  Real kind = e[driveKindField];
  if (kind != pulseDrive && kind != oscillatorDrive && kind != handDrive)
    return Refuse(driveKindField, "Drive must be 1, 2 or 3");
  Real mode = e[modeField];
  Real f = e[frequencyField];
  if (kind == oscillatorDrive && mode == 0 && (!std::isfinite(f) || !(f > 0)))
    return Refuse(frequencyField, "Frequency must be a number above 0 Hz");
  int16_t modes = static_cast<int16_t>(MassCountOf(e[massCountField]) - 1);
  if (!WholeNumber(mode) || mode < 0 || mode > modes) {
    StringDataVerdict verdict{false, modeField, ""};
    verdict.message = "Mode number must be a whole number from 0 to " + std::to_string(modes);
    return verdict;
  }
  if (mode > 0 && Absorbing(s.farEnd)) {
    StringDataVerdict verdict{false, modeField, ""};
    verdict.message = std::string(noStandingWaveText) + ": mode number must be 0";
    return verdict;
  }
  Real k = e[springField];
  if (!std::isfinite(k) || !(k > 0)) return Refuse(springField, "Spring constant K must be a number above 0 N/m");
  Real gamma = e[dampingField];
  if (!std::isfinite(gamma) || gamma < 0)
    return Refuse(dampingField, "Damping gamma must be a number of 1/s, 0 or above");
  return {};
}

// What the time step can follow: the string's fastest swing and, for the
// midpoint step, the damping.
StringDataVerdict CheckStepLimits(StringState& s, const DataEntryValues& e) {
  const Real step = e[timeStepField];
  const Real largestK = LargestSpringConstant(std::fmin(e[leftMassField], e[rightMassField]), step);
  if (e[springField] > largestK) {
    StringDataVerdict verdict{false, springField, ""};
    verdict.message = "The time step cannot follow so stiff a string: K must be at most " +
                      NumberAtMost(largestK) + " N/m";
    return verdict;
  }
  if (s.solutionMethod == midpointMethod && e[dampingField] > LargestMidpointDamping(step)) {
    StringDataVerdict verdict{false, dampingField, ""};
    verdict.message = "For this time step the damping must be at most " + NumberAtMost(LargestMidpointDamping(step)) +
                      " 1/s (or use Verlet)";
    return verdict;
  }
  return {};
}

// Only an absorbing far end reads point N's past from the ring, one crossing
// time sqrt(m / K) late.
StringDataVerdict CheckFarEndLag(StringState& s, const DataEntryValues& e) {
  if (!Absorbing(s.farEnd)) return {};
  Real step = e[timeStepField];
  Real tCross = CrossingTime(MassCountOf(e[massCountField]), e[rightMassField], e[springField]);
  if (LagFits(tCross, step)) return {};
  StringDataVerdict verdict{false, timeStepField, ""};
  verdict.message = "For this string the time step must be at least " + SmallestTimeStepText(tCross) + " s";
  return verdict;
}

std::string ShortNumber(Real x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", x);
  return text;
}

}  // namespace

Real LargestSpringConstant(Real lightestMass, Real step) {
  const Real halfTurn = std::numbers::pi / (2 * step);
  return lightestMass * halfTurn * halfTurn;
}

Real LargestMidpointDamping(Real step) { return (1 + 1e-12) / step; }

std::string MidpointDampingRefusal(StringState& s) {
  if (!(s.dampingRate > LargestMidpointDamping(s.dt))) return "";
  return "The midpoint step takes a damping of at most " + NumberAtMost(LargestMidpointDamping(s.dt)) +
         " 1/s at this time step (New data)";
}

std::string AbsorbingEndRefusal(StringState& s) {
  if (s.driveMode > 0) return std::string(noStandingWaveText) + ": set mode 0 (New data)";
  if (s.dt == 0 || LagFits(s.crossingTime, s.dt)) return "";
  return "An absorbing end needs a time step of at least " + SmallestTimeStepText(s.crossingTime) + " s (New data)";
}

StringDataVerdict CheckDataEntries(StringState& s, const DataEntryValues& entries) {
  StringDataVerdict verdict = CheckStringFields(entries);
  if (verdict.ok) verdict = CheckDriveFields(s, entries);
  if (verdict.ok) verdict = CheckFarEndLag(s, entries);
  if (verdict.ok) verdict = CheckStepLimits(s, entries);
  return verdict;
}

StringDataVerdict CheckStringData(StringState& s, Real massEntry, Real leftMassEntry, Real rightMassEntry,
                                  Real amplitudeMm, Real durationEntry, Real dtEntry) {
  const DataEntryValues entries = {0, massEntry, leftMassEntry, rightMassEntry, amplitudeMm, durationEntry, dtEntry,
                                   pulseDrive, 0.1, 0, defaultSpringConstant, 0};
  return CheckDataEntries(s, entries);
}

// A chain of masses m on springs K carries waves up to the angular frequency
// 2 sqrt(K / m); above it every point swings against its neighbours and the
// motion dies away within a few spacings.
std::string DriveFrequencyNote(StringState& s) {
  if (s.driveKind != oscillatorDrive) return "";
  int16_t n = ActiveMassCount(s);
  Real leftTop = std::sqrt(s.springConstant / s.masses[1]) / std::numbers::pi;
  Real rightTop = std::sqrt(s.springConstant / s.masses[n + 1]) / std::numbers::pi;
  if (s.driveFrequency > leftTop)
    return "The string carries up to " + ShortNumber(leftTop) + " Hz: the wave will not travel";
  if (s.driveFrequency > rightTop)
    return "Right half carries up to " + ShortNumber(rightTop) + " Hz: the wave will not travel past the middle";
  return "";
}

// Velocity Verlet is stable up to omega dt = 2. The midpoint step feeds every
// mode a share of about (omega dt)^4 / 4 of its energy a step; below 0.3 that
// stays below a part in a thousand.
constexpr Real verletStepBound = 2, midpointStepBound = 0.3;

std::string SpringRefusal(StringState& s, Real k) {
  if (!(k > 0) || !std::isfinite(k)) return "Spring constant K must be above 0 N/m";
  const int16_t n = ActiveMassCount(s);
  const Real lightest = std::min(s.masses[2], s.masses[n]);
  const Real stepBound = s.solutionMethod == verletMethod ? verletStepBound : midpointStepBound;
  if (lightest > 0 && 2 * std::sqrt(k / lightest) * s.dt >= stepBound)
    return "The time step cannot follow K = " + ShortNumber(k) + " N/m";
  if (Absorbing(s.farEnd) && s.dt > 0 && !LagFits(CrossingTime(n, s.rightMass, k), s.dt))
    return "An absorbing end cannot take K = " + ShortNumber(k) + " N/m at this time step";
  return "";
}

std::string DampingRefusal(StringState& s, Real gamma) {
  if (!(gamma >= 0) || !std::isfinite(gamma)) return "Damping gamma must be 0 or above";
  if (s.solutionMethod == midpointMethod && gamma * s.dt > 1)
    return "The time step cannot follow a damping of " + ShortNumber(gamma) + " 1/s";
  return "";
}

std::string StepRefusal(StringState& s, Real k, Real gamma) {
  const std::string spring = SpringRefusal(s, k);
  return spring.empty() ? DampingRefusal(s, gamma) : spring;
}

std::string FrequencyRefusal(StringState& s, Real f) {
  if (!(f > 0) || !std::isfinite(f)) return "The frequency must be above 0 Hz";
  const Real top = std::sqrt(s.springConstant / s.masses[1]) / std::numbers::pi;
  if (f > top) return "The string carries up to " + ShortNumber(top) + " Hz";
  return "";
}
