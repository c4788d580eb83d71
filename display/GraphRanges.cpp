// The world ranges of the graph screen from the string data: how high, how fast
// and how sharply the pulse can move the string, and how much energy it brings.
// Each range is rounded up to 2, 5 or 10 times a power of ten, so that its ticks
// fall on round numbers.
#include "display/GraphRanges.h"

#include <algorithm>
#include <cmath>

#include "display/GraphScreen.h"
#include "display/ProgramString.h"
#include "model/Guards.h"
#include "model/ModelState.h"

namespace {

// The ranges of the data screen's template data (amplitude 1.5 mm, 0.2 kg, 2 s),
// taken when the entered data give no usable range (an amplitude of 0: the
// string at rest).
constexpr Real templateDisplacementRange = 2.0;  // mm
constexpr Real templateDisplacementStep = 0.5;   // yTick is twice the step
constexpr Real templateEnergyRange = 0.1;        // microjoule
constexpr Real templateEnergyTick = 0.02;
constexpr Real templateRateRange = 1.0;          // mm/s and mm/s/s

// Room above the heights that the reflection factors below give: a discrete
// string disperses a pulse into ripples, and echoes between the driven end, the
// middle and the far end overlap. Over a grid of strings (2 to 50 masses, mass
// ratios 1e-4 to 1e4, pulses 0.3 to 10 times a mass's own time sqrt(m / K),
// every far end, both methods, six crossings) the displacement reached 1.15
// times its factor; the speeds and accelerations of strings whose halves are
// longer than the pulse 1.37 times theirs.
constexpr Real displacementRoom = 1.25;
constexpr Real rateRoom = 1.4;

Real Log10(Real v) { return std::log(v) / std::log(10.0); }
Real Pow10(Real v) { return std::exp(v * std::log(10.0)); }

// The mass of point 1 and of point N: for N >= 2 the left-half and the right-half mass.
Real FirstMass() { return masses[1]; }
Real LastMass() { return masses[std::max<int16_t>(ShownMassCount(), 1)]; }

// How much a wave changes where the halves meet: a wave of height 1 coming from
// the left goes on into the right half with the height t = 2 Z1 / (Z1 + Z2) and
// is reflected with r = (Z1 - Z2) / (Z1 + Z2), where Z = sqrt(K m) is a half's
// impedance (from heavy to light, t > 1: the wave grows).
struct MiddleCrossing {
  Real transmitted = 1;
  Real reflected = 0;
};

MiddleCrossing CrossTheMiddle() {
  const int16_t n = std::max<int16_t>(ShownMassCount(), 1);
  const Real z1 = std::sqrt(stiffness[1] * FirstMass());
  const Real z2 = std::sqrt(stiffness[n] * LastMass());
  if (!PositiveFinite(z1) || !PositiveFinite(z2)) return {};
  return MiddleCrossing{2 * z1 / (z1 + z2), (z1 - z2) / (z1 + z2)};
}

// The largest height a pulse of height 1 reaches: the left half holds the pulse
// and its reflection from the middle (together at most 1 + r, which is t), the
// right half what crosses (t), and a free end, where the wave and its reflection
// meet upright, doubles that.
Real DisplacementFactor() {
  const Real grown = std::max<Real>(1, CrossTheMiddle().transmitted);
  return farEnd == freeEnd ? 2 * grown : grown;
}

// The largest speed (and acceleration) in units of the driven end's: where a
// wave meets its reflection their speeds add, near a fixed end as at a free one
// (a fixed end cancels the height, not the motion beside it), so the left half
// reaches 1 + |r| and the right half t, doubled where the far end reflects.
Real RateFactor() {
  const MiddleCrossing m = CrossTheMiddle();
  const Real right = FarEndReflects() ? 2 * m.transmitted : m.transmitted;
  return std::max(1 + std::fabs(m.reflected), right);
}

// The drive A exp(-((t - 2 tau) / tau)^2) starts at A e^-4, while the string is
// still at rest: spring 1 jerks point 2 at once.
Real StartingDrive(Real amplitude) { return amplitude * std::exp(-4.0); }

// The first free point's own rate sqrt(K1 / m2) (1/s), 0 without one.
Real FirstPointRate() {
  const Real rate = std::sqrt(stiffness[1] / masses[2]);
  return std::isfinite(rate) ? rate : 0;
}

// A rate range rounded up, or the template's when the data give none.
Real RoundedRateRange(Real range) {
  if (!PositiveFinite(range)) return templateRateRange;
  Real rounded = range;
  const Real step = RoundRangeUp(rounded);
  return PositiveFinite(rounded) && PositiveFinite(step) ? rounded : templateRateRange;
}

}  // namespace

// The cartoon's range follows the pulse amplitude (mm), grown by what the middle
// and the far end do to the pulse, with room for ripples.
void SetUpDisplacementRange() {
  Real a = 1000 * std::fabs(pulseAmplitude) * DisplacementFactor() * displacementRoom;
  Real step = PositiveFinite(a) ? RoundRangeUp(a) : 0;
  if (!PositiveFinite(a) || !PositiveFinite(step)) {
    a = templateDisplacementRange;
    step = templateDisplacementStep;
  }
  graphYMax = a;
  graphYMin = -a;
  yTick = 2 * step;
}

// The energy range is the kinetic energy of a point of the first mass moving at
// amplitude / duration, in microjoule, widened by the square root of the mass ratio
// when the right half is heavier.
Real SetUpEnergyRange() {
  const Real speed = 1000 * pulseAmplitude / pulseDuration;
  Real e = 0.5 * FirstMass() * speed * speed;
  if (LastMass() > FirstMass() && FirstMass() > 0) e *= std::sqrt(LastMass() / FirstMass());
  Real tick = PositiveFinite(e) ? RoundRangeUp(e) : 0;
  if (!PositiveFinite(e) || !PositiveFinite(tick)) {
    e = templateEnergyRange;
    tick = templateEnergyTick;
  }
  energyTick = tick;
  return e;
}

// The vy range (mm/s): the drive's fastest speed, A sqrt(2/e) / tau at one tau
// either side of the peak, times the rate factor, and the start's jerk, which
// sets point 2 swinging at about sqrt(K1 / m2) times the drive's start.
Real VelocityRange() {
  const Real a = 1000 * std::fabs(pulseAmplitude);
  const Real pulse = a * std::sqrt(2 / std::exp(1.0)) / std::fabs(pulseDuration);
  const Real jerk = StartingDrive(a) * FirstPointRate();
  return RoundedRateRange((RateFactor() * pulse + jerk) * rateRoom);
}

// The ay range (mm/s/s): the drive's largest acceleration, 2 A / tau^2 at the
// peak, times the rate factor, and point 2's acceleration K1 / m2 times the
// drive's start at the first step.
Real AccelerationRange() {
  const Real a = 1000 * std::fabs(pulseAmplitude);
  const Real pulse = 2 * a / (pulseDuration * pulseDuration);
  const Real rate = FirstPointRate();
  const Real jerk = StartingDrive(a) * rate * rate;
  return RoundedRateRange((RateFactor() * pulse + jerk) * rateRoom);
}

// Rounds up to 2, 5 or 10 times a power of ten: f is the part of the decimal
// logarithm above the power n, compared with log 2 and log 5.
Real RoundRangeUp(Real& limit) {
  if (!PositiveFinite(limit)) {  // no range to round: the range 1 with its step
    limit = 1.0;
    return 0.2;
  }
  const Real l = Log10(limit);
  Real n = std::trunc(l);
  Real f = 0;
  if (l > 0) {
    f = l - n;
  } else {
    f = l + std::fabs(n) + 1;
    n = n - 1;
  }
  if (f < Log10(2.0)) {
    limit = 2 * Pow10(n);
    return limit / 4;
  }
  if (f < Log10(5.0)) {
    limit = 5 * Pow10(n);
    return limit / 5;
  }
  limit = Pow10(n + 1);
  return limit / 5;
}
