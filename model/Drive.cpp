#include "model/Drive.h"

#include <cmath>
#include <numbers>
#include "model/Guards.h"
#include "model/OwnFrequencies.h"

// The Gaussian bell A exp(-((t - 2 tau) / tau)^2): about 1.8 % of A at t = 0,
// A at t = 2 tau, A / e one tau either side of the peak. Beyond 100 |tau| from
// the peak it is exactly 0. A negative result latches pulseEnded, which silences
// the pulse until it is next evaluated at t = 0 (a run's start). A duration of
// 0 is a bell of no width: the end never moves.
Real Pulse(StringState& s, Real a, Real tau, Real t) {
  if (t == 0) s.pulseEnded = false;
  if (s.pulseEnded) return 0;
  if (tau == 0) return 0;
  Real u = t - 2.0 * tau;
  Real w = u / tau;
  if (w * w >= 10000.0) return 0;
  Real result = a * std::exp(-w * w);
  if (result < 0) s.pulseEnded = true;
  return result;
}

// The oscillator starts at rest in the middle (y1(0) = 0) and moving at its
// fastest, 2 pi f A, so it never jerks the string sideways at t = 0.
Real Oscillation(Real a, Real f, Real t) { return a * std::sin(2 * std::numbers::pi * f * t); }

Real DriveDisplacement(StringState& s, Real t) {
  if (s.driveKind == oscillatorDrive) return Oscillation(s.pulseAmplitude, s.driveFrequency, t);
  return Pulse(s, s.pulseAmplitude, s.pulseDuration, t);
}

// The own frequencies of the string in use are worked out only when the table
// holds another string's, so a run's start rarely solves the eigenproblem.
Real OwnFrequencyOfMode(StringState& s, int16_t mode) {
  UpdateOwnFrequencies(s, s.springConstant, s.farEnd);
  if (mode < 1 || mode > s.ownModes.count) return 0;
  return s.ownModes.frequency[mode];
}

Real DriveFrequencyInUse(StringState& s) {
  if (s.driveMode < 1) return s.driveFrequency;
  Real f = OwnFrequencyOfMode(s, s.driveMode);
  return f > 0 ? f : s.driveFrequency;
}

Real StartDrive(StringState& s) {
  s.pulseEnded = false;
  s.driveFrequency = DriveFrequencyInUse(s);
  s.posX[1] = 0;
  s.posY[1] = DriveDisplacement(s, 0);
  return s.posY[1];
}

namespace {

// Velocity of the driven end over the last step; with no step it stands still.
Real FiniteDifference(StringState& s, Real now, Real before) { return s.dt != 0 ? (now - before) / s.dt : 0; }

}  // namespace

// The driven end stays on the x axis; its velocity is the change of its place
// since the stored position, over dt.
Real MoveDrivenEnd(StringState& s, const PointArray& xs, const PointArray& ys, Real t) {
  Real y1 = DriveDisplacement(s, t);
  s.velY[1] = FiniteDifference(s, y1, ys[1]);
  s.velX[1] = FiniteDifference(s, 0, xs[1]);
  return y1;
}
