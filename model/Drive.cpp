#include "model/Drive.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include "model/Derivation.h"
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

namespace {

constexpr Real twoPi = 2 * std::numbers::pi;

// The oscillator's phase at t, accumulated over the frequencies it ran at.
Real Phase(StringState& s, Real t) { return s.drive.phaseStart + twoPi * s.driveFrequency * (t - s.drive.phaseTime); }

// The amplitude at t: pulseAmplitude, or on its way there along a ramp.
Real AmplitudeAt(StringState& s, Real t) {
  if (s.drive.rampLength > 0 && t < s.drive.rampStart + s.drive.rampLength) {
    const Real share = std::max<Real>(0, (t - s.drive.rampStart) / s.drive.rampLength);
    return s.drive.rampFrom + (s.pulseAmplitude - s.drive.rampFrom) * share;
  }
  return s.pulseAmplitude;
}

// A stopping oscillator rests at 0 once its phase reaches the pass through 0
// it was stopping at.
Real OscillatorPlace(StringState& s, Real t) {
  if (s.drive.state == driveHeld) return 0;
  const Real phase = Phase(s, t);
  if (s.drive.state == driveStopping && phase >= s.drive.stopPhase) return 0;
  return AmplitudeAt(s, t) * std::sin(phase);
}

// A bell restarted from a held place rises from there into the bell over one
// duration, so that the end does not jump to the bell's first 1.8 %.
Real PulsePlace(StringState& s, Real t) {
  if (s.drive.state != driveRunning) return s.drive.heldPlace;
  const Real bell = Pulse(s, AmplitudeAt(s, t), s.pulseDuration, t - s.drive.pulseStart);
  if (!s.drive.pulseRestarted || s.pulseDuration <= 0) return bell;
  const Real share = (t - s.drive.pulseStart) / s.pulseDuration;
  if (share >= 1) return bell;
  return s.drive.restartPlace + (bell - s.drive.restartPlace) * std::max<Real>(0, share);
}

// The hand's end moves linearly over the step under way, from its place at the
// step's start to its place at the step's end.
Real HandPlace(StringState& s, Real t) {
  if (s.drive.state != driveRunning) return s.drive.heldPlace;
  if (!(s.dt > 0) || t >= s.drive.handStepEnd) return s.drive.handTo;
  const Real share = 1 - (s.drive.handStepEnd - t) / s.dt;
  if (share <= 0) return s.drive.handFrom;
  return s.drive.handFrom + (s.drive.handTo - s.drive.handFrom) * share;
}

// The hand's end after one more step: a fixed share of the way to where the
// hand points (a lag of a few steps), and no more than the speed limit allows.
constexpr Real handStepsLag = 4;
void MoveHand(StringState& s) {
  s.drive.handFrom = s.drive.handTo;
  s.drive.handStepEnd = s.simTime;
  if (s.drive.state != driveRunning) return;
  const Real share = 1 - std::exp(-1 / handStepsLag);
  const Real limit = HandSpeedLimit(s) * s.dt;
  const Real move = (s.drive.handTarget - s.drive.handFrom) * share;
  s.drive.handTo = s.drive.handFrom + std::clamp(move, -limit, limit);
}

// The amplitude's ramp: one period of the oscillator, one duration of the pulse.
Real RampLength(StringState& s) {
  if (s.driveKind == oscillatorDrive && s.driveFrequency > 0) return 1 / s.driveFrequency;
  if (s.driveKind == pulseDrive) return std::fabs(s.pulseDuration);
  return 0;
}

}  // namespace


Real DriveDisplacement(StringState& s, Real t) {
  if (s.driveKind == oscillatorDrive) return OscillatorPlace(s, t);
  if (s.driveKind == handDrive) return HandPlace(s, t);
  return PulsePlace(s, t);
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
  s.drive = DriveRecord{};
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

void AdvanceDrive(StringState& s) {
  if (s.driveKind == handDrive) MoveHand(s);
  if (s.driveOffTime > 0 && !s.drive.scheduledOffDone && s.simTime >= s.driveOffTime) {
    s.drive.scheduledOffDone = true;
    SwitchDriveOff(s, s.driveOffTime);
  }
}

void ChangeDriveFrequency(StringState& s, Real f, int16_t mode) {
  s.drive.phaseStart = Phase(s, s.simTime);
  s.drive.phaseTime = s.simTime;
  s.driveFrequency = f;
  s.driveMode = mode;
}

void ChangeDriveAmplitude(StringState& s, Real a) {
  s.drive.rampFrom = AmplitudeAt(s, s.simTime);
  s.drive.rampStart = s.simTime;
  s.pulseAmplitude = a;
  s.drive.rampLength = RampLength(s);
}

// The oscillator stops at the first multiple of pi its phase reaches after
// the time of the stop; the pulse and the hand stand still where they are.
void SwitchDriveOff(StringState& s, Real at) {
  if (s.drive.state != driveRunning) return;
  if (s.driveKind == oscillatorDrive) {
    s.drive.state = driveStopping;
    s.drive.stopPhase = (std::floor(Phase(s, at) / std::numbers::pi) + 1) * std::numbers::pi;
    return;
  }
  s.drive.heldPlace = DriveDisplacement(s, at);
  s.drive.state = driveHeld;
}

// An oscillator that has not yet reached its rest goes on as if never stopped;
// one at rest starts again from phase 0 now. The pulse's bell starts again
// now, rising from the held place; the hand goes on from there.
void SwitchDriveOn(StringState& s) {
  if (s.drive.state == driveRunning) return;
  if (s.driveKind == oscillatorDrive) {
    if (s.drive.state == driveStopping && Phase(s, s.simTime) < s.drive.stopPhase) {
      s.drive.state = driveRunning;
      return;
    }
    s.drive.phaseStart = 0;
    s.drive.phaseTime = s.simTime;
  } else if (s.driveKind == pulseDrive) {
    s.drive.pulseStart = s.simTime;
    s.drive.pulseRestarted = true;
    s.drive.restartPlace = s.drive.heldPlace;
    s.pulseEnded = false;
  } else {
    s.drive.handFrom = s.drive.handTo = s.drive.heldPlace;
  }
  s.drive.state = driveRunning;
}

bool DriveSwitchedOff(StringState& s) { return s.drive.state != driveRunning; }

void SetHandTarget(StringState& s, Real y) { s.drive.handTarget = y; }

Real HandSpeedLimit(StringState& s) {
  const int16_t n = ActiveMassCount(s);
  const Real heavier = std::max(s.masses[2], s.masses[n]);
  const Real crossing = CrossingTime(n, heavier, s.springConstant);
  if (!(crossing > 0) || !(s.spacing > 0)) return 0;
  return 0.5 * s.spacing / crossing;
}
