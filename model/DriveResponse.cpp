#include "model/DriveResponse.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include "model/Drive.h"
#include "model/Guards.h"
#include "model/ModelState.h"
#include "model/OwnFrequencies.h"
#include "model/StringPhysics.h"

namespace {

// M y'' + gamma M y' + K y = K1 y1(t) e_2: spring 1 pulls point 2 towards the
// driven end. In the mass-normalised modes v_k each coordinate obeys
//   q_k'' + gamma q_k' + omega_k^2 q_k = v_k(2) K1 A sin(omega t),
// whose steady answer is q_k = v_k(2) K1 A / (omega_k^2 - omega^2 + i gamma omega)
// times e^(i omega t); point i swings by |sum_k v_k(i) q_k|.
Real ReflectingEndSwing(StringState& s, Real omega) {
  UpdateOwnModes(s, s.springConstant, s.farEnd);
  if (s.ownModes.count < 1) return 1;
  const std::complex<Real> damping(0, s.dampingRate * omega);
  std::complex<Real> q[maxModes + 1];
  for (int16_t k = 1; k <= s.ownModes.count; ++k) {
    std::complex<Real> denominator = s.ownModes.omega[k] * s.ownModes.omega[k] - omega * omega + damping;
    if (std::abs(denominator) == 0) return INFINITY;  // undamped, at resonance
    q[k] = s.ownModes.shape[k][2] * s.stiffness[1] / denominator;
  }
  Real largest = 1;
  for (int16_t i = 2; i <= s.ownModes.count + 1; ++i) {
    std::complex<Real> y = 0;
    for (int16_t k = 1; k <= s.ownModes.count; ++k) y += s.ownModes.shape[k][i] * q[k];
    largest = std::max(largest, std::abs(y));
  }
  return largest;
}

// A wave of amplitude A runs from the driven end to the junction, where
// (Z1 - Z2) / (Z1 + Z2) of it comes back and 2 Z1 / (Z1 + Z2) goes on to leave
// through the far end: the left half swings by at most 1 + |r|, the right
// half by t.
Real AbsorbingEndSwing(StringState& s) {
  ComputeStringPhysics(s, s.springConstant);
  return std::max(1 + std::fabs(s.stringPhysics.reflection), s.stringPhysics.transmission);
}

// The largest |1 - exp((-gamma / 2 + i detuning) t)| over t >= 0. The first
// turn against the steady swing, at detuning t = pi, is the largest (damping
// only shrinks the later ones), so two half-turns are sampled.
Real StartOvershoot(StringState& s, Real detuning) {
  detuning = std::fabs(detuning);
  if (!(detuning > 0)) return 1;
  if (!(s.dampingRate > 0)) return 2;
  constexpr int samples = 1000;
  const Real step = 2 * std::numbers::pi / detuning / samples;
  Real largest = 1;
  for (int j = 1; j <= samples; ++j) {
    Real t = j * step;
    Real u = std::exp(-s.dampingRate * t / 2);
    largest = std::max(largest, std::sqrt(1 - 2 * u * std::cos(detuning * t) + u * u));
  }
  return largest;
}

// The own angular frequency nearest to omega (the table is that of the string
// in use once ReflectingEndSwing has run).
Real NearestModeDetuning(StringState& s, Real omega) {
  Real nearest = INFINITY;
  for (int16_t k = 1; k <= s.ownModes.count; ++k)
    if (std::fabs(omega - s.ownModes.omega[k]) < std::fabs(nearest)) nearest = omega - s.ownModes.omega[k];
  return nearest;
}

}  // namespace

Real LargestSwingFactor(StringState& s) {
  Real steady = SteadySwingFactor(s);
  if (!(steady > 0) || !FarEndReflects(s.farEnd)) return steady;
  const Real omega = 2 * std::numbers::pi * DriveFrequencyInUse(s);
  Real detuning = NearestModeDetuning(s, omega);
  if (!std::isfinite(detuning)) return steady;
  if (s.driveMode > 0) detuning = 0;  // tuned to the mode exactly, but for rounding
  return steady * StartOvershoot(s, detuning);
}

Real SteadySwingFactor(StringState& s) {
  if (s.driveKind != oscillatorDrive) return 0;
  const Real omega = 2 * std::numbers::pi * DriveFrequencyInUse(s);
  if (!std::isfinite(omega) || !(s.springConstant > 0) || !std::isfinite(s.springConstant)) return 0;
  if (FarEndReflects(s.farEnd)) return ReflectingEndSwing(s, omega);
  return AbsorbingEndSwing(s);
}
