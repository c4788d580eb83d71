#include "model/ResonanceCurve.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "model/Drive.h"
#include "model/Guards.h"
#include "model/OwnFrequencies.h"
#include "model/RunStart.h"
#include "model/Stability.h"
#include "model/Stepping.h"

namespace {

// Point i's complex swing per metre of drive, from the own modes.
std::complex<Real> ModalSwing(const StringState& s, int16_t point, Real omega) {
  const OwnModeTable& modes = s.ownModes;
  const std::complex<Real> damping(0, s.dampingRate * omega);
  std::complex<Real> y = 0;
  for (int16_t k = 1; k <= modes.count; ++k) {
    const std::complex<Real> denominator = modes.omega[k] * modes.omega[k] - omega * omega + damping;
    if (std::abs(denominator) == 0) return INFINITY;  // undamped, at resonance
    y += modes.shape[k][point] * modes.shape[k][2] * s.stiffness[1] / denominator;
  }
  return y;
}

// The number of steps in a run of `duration` seconds, as a batch run counts
// them: the last step ends at the duration, or just past it.
int64_t StepsFor(Real duration, Real step) {
  if (!(step > 0) || !(duration > 0)) return 0;
  return static_cast<int64_t>(std::ceil(duration / step - 1e-9));
}

// The steps of the measuring window at the run's end: the whole drive
// periods within its last tenth; one period when none fits there but the run
// is that long; else the last tenth itself.
int64_t WindowSteps(int64_t steps, Real step, Real frequency) {
  const Real length = steps * step;
  const Real tenth = 0.1 * length;
  const Real periods = std::floor(tenth * frequency);
  Real window = tenth;
  if (periods >= 1) window = periods / frequency;
  else if (length * frequency >= 1) window = 1 / frequency;
  return std::clamp<int64_t>(std::llround(window / step), 1, std::max<int64_t>(steps, 1));
}

}  // namespace

Real SteadyAmplitude(StringState& s, int16_t point, Real frequency) {
  if (!FarEndReflects(s.farEnd)) return NAN;
  const int16_t n = ActiveMassCount(s);
  const Real a = std::fabs(s.pulseAmplitude);
  if (point == 1) return a;
  if (point < 1 || point > n + 1) return 0;
  if (point == n + 1) {
    if (s.farEnd == fixedEnd) return 0;
    point = n;  // a free end's ring stays level with point N
  }
  UpdateOwnModes(s, s.springConstant, s.farEnd);
  if (s.ownModes.count < 1) return 0;
  return a * std::abs(ModalSwing(s, point, 2 * std::numbers::pi * frequency));
}

Real HighestCarriedFrequency(StringState& s) {
  const Real m = std::min(s.leftMass, s.rightMass);
  if (!(m > 0) || !(s.springConstant > 0)) return 0;
  return std::sqrt(s.springConstant / m) / std::numbers::pi;
}

SweepPoint MeasureAtFrequency(StringState& s, Real frequency, Real duration) {
  SweepPoint result;
  result.frequency = frequency;
  s.driveKind = oscillatorDrive;
  s.driveMode = 0;
  s.driveFrequency = frequency;
  s.driveOffTime = 0;
  InitialState(s);
  const int16_t followed[2] = {s.atomIndex1, s.atomIndex2};
  const int16_t n = ActiveMassCount(s);
  const int64_t steps = StepsFor(duration, s.dt);
  const int64_t window = WindowSteps(steps, s.dt, frequency);
  const Real omega = 2 * std::numbers::pi * frequency;
  std::complex<Real> sum[2] = {0, 0};
  for (int64_t j = 1; j <= steps; ++j) {
    AdvanceStep(s);
    if (j <= steps - window) continue;
    const std::complex<Real> phase = std::polar<Real>(1, -omega * s.simTime);
    for (int g = 0; g < 2; ++g) {
      const int16_t p = followed[g];
      if (p >= 1 && p <= n + 1) sum[g] += s.posY[p] * phase;
    }
  }
  for (int g = 0; g < 2; ++g) {
    result.measured[g] = steps > 0 ? 2 * std::abs(sum[g]) / static_cast<Real>(window) : 0;
    result.theory[g] = SteadyAmplitude(s, followed[g], frequency);
  }
  result.unstable = MotionUnstable(s);
  return result;
}

Real SweepFrequency(Real f1, Real f2, int count, int index) {
  if (count <= 1) return f1;
  return f1 + (f2 - f1) * index / (count - 1);
}
