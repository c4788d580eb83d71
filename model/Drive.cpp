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
Real Pulse(Real a, Real tau, Real t) {
  if (t == 0) pulseEnded = false;
  if (pulseEnded) return 0;
  if (tau == 0) return 0;
  Real u = t - 2.0 * tau;
  Real w = u / tau;
  if (w * w >= 10000.0) return 0;
  Real result = a * std::exp(-w * w);
  if (result < 0) pulseEnded = true;
  return result;
}

// The oscillator starts at rest in the middle (y1(0) = 0) and moving at its
// fastest, 2 pi f A, so it never jerks the string sideways at t = 0.
Real Oscillation(Real a, Real f, Real t) { return a * std::sin(2 * std::numbers::pi * f * t); }

Real DriveDisplacement(Real t) {
  if (driveKind == oscillatorDrive) return Oscillation(pulseAmplitude, driveFrequency, t);
  return Pulse(pulseAmplitude, pulseDuration, t);
}

// The own frequencies of the string in use are worked out only when the table
// holds another string's, so a run's start rarely solves the eigenproblem.
Real OwnFrequencyOfMode(int16_t mode) {
  UpdateOwnFrequencies(springConstant, farEnd);
  if (mode < 1 || mode > ownModes.count) return 0;
  return ownModes.frequency[mode];
}

Real DriveFrequencyInUse() {
  if (driveMode < 1) return driveFrequency;
  Real f = OwnFrequencyOfMode(driveMode);
  return f > 0 ? f : driveFrequency;
}

Real StartDrive() {
  pulseEnded = false;
  driveFrequency = DriveFrequencyInUse();
  posX[1] = 0;
  posY[1] = DriveDisplacement(0);
  return posY[1];
}

namespace {

// Velocity of the driven end over the last step; with no step it stands still.
Real FiniteDifference(Real now, Real before) { return dt != 0 ? (now - before) / dt : 0; }

}  // namespace

// The driven end stays on the x axis; its velocity is the change of its place
// since the stored position, over dt.
Real MoveDrivenEnd(const PointArray& xs, const PointArray& ys, Real t) {
  Real y1 = DriveDisplacement(t);
  velY[1] = FiniteDifference(y1, ys[1]);
  velX[1] = FiniteDifference(0, xs[1]);
  return y1;
}
