// An oscillator can swing the string far beyond its amplitude: at an own
// frequency the standing wave grows until damping takes as much as the drive
// gives, to A times about 2 sqrt(K/m) / (N gamma) for a uniform string. The
// ranges follow the steady swing the model predicts, with room for the beats
// of the start where the far end reflects, bounded so that a drive without
// damping at an own frequency, which grows for ever, still shows its first
// minutes.
#include "display/DriveRanges.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "display/GraphRanges.h"
#include "display/GraphScreen.h"
#include "display/ProgramString.h"
#include "model/Drive.h"
#include "model/DriveResponse.h"
#include "model/Guards.h"
#include "model/ModelState.h"
#include "toolkit/Viewports.h"

namespace {

constexpr Real largestSwing = 20;    // amplitudes: a resonance without damping reaches it in minutes
constexpr Real swingRoom = 1.25;     // the lattice's ripples over the steady swing

// The largest swing from rest (off an own frequency the start beats against
// the steady swing until damping takes it), with room, in amplitudes.
Real SwingRange() {
  Real largest = LargestSwingFactor();
  if (!(largest > 0)) return 0;
  return std::min(largestSwing, std::max<Real>(1, largest) * swingRoom);
}

// A range of at least `needed`, rounded up to 2, 5 or 10 times a power of ten;
// the tick step through `tick`. False when the scale already holds it.
bool Widened(Real current, Real needed, Real& range, Real& tick) {
  if (!std::isfinite(needed) || !(needed > current)) return false;
  range = needed;
  tick = RoundRangeUp(range);
  return std::isfinite(range) && range > 0;
}

void WidenDisplacement(Real swingMm) {
  Real range = 0, step = 0;
  if (!Widened(graphYMax, swingMm, range, step)) return;
  graphYMax = range;
  graphYMin = -range;
  yTick = 2 * step;
  DefineScale(1, 0, sampleCount, graphYMin, graphYMax);
  DefineScale(cartoonScale, 0, farEndX, graphYMin, graphYMax);
}

void WidenRate(int16_t scale, Real needed) {
  Real range = 0, step = 0;
  if (!Widened(scales[scale].yMax, needed, range, step)) return;
  DefineScale(scale, 0, sampleCount, -range, range);
}

// The most a point or a spring holds in a sinusoidal swing of Y: m (omega Y)^2 / 2
// as it passes the middle (a spring between points swinging apart holds as much
// at most), in microjoule, for the heavier half.
void WidenEnergy(Real swingM, Real omega) {
  int16_t n = ActiveMassCount();
  Real heavier = std::max(masses[1], masses[n + 1]);
  Real energy = 0.5 * heavier * omega * omega * swingM * swingM * 1e6;
  Real range = 0, step = 0;
  if (!Widened(scales[energyScale].yMax, energy, range, step)) return;
  energyTick = step;
  DefineScale(energyScale, 0, farEndX, 0, range);
}

}  // namespace

void WidenScalesForTheDrive() {
  if (driveKind != oscillatorDrive) return;
  const Real swingM = std::fabs(pulseAmplitude) * SwingRange();
  const Real omega = 2 * std::numbers::pi * DriveFrequencyInUse();
  if (!(swingM > 0) || !std::isfinite(omega)) return;
  WidenDisplacement(1000 * swingM);
  WidenRate(2, 1000 * omega * swingM);
  WidenRate(3, 1000 * omega * omega * swingM);
  WidenEnergy(swingM, omega);
}
