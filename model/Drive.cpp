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

namespace {

constexpr Real twoPi = 2 * std::numbers::pi;

// The oscillator's phase at t, accumulated over the frequencies it ran at.
Real Phase(Real t) { return drive.phaseStart + twoPi * driveFrequency * (t - drive.phaseTime); }

// The amplitude at t: pulseAmplitude, or on its way there along a ramp.
Real AmplitudeAt(Real t) {
  if (drive.rampLength > 0 && t < drive.rampStart + drive.rampLength) {
    const Real share = std::max<Real>(0, (t - drive.rampStart) / drive.rampLength);
    return drive.rampFrom + (pulseAmplitude - drive.rampFrom) * share;
  }
  return pulseAmplitude;
}

// A stopping oscillator rests at 0 once its phase reaches the pass through 0
// it was stopping at.
Real OscillatorPlace(Real t) {
  if (drive.state == driveHeld) return 0;
  const Real phase = Phase(t);
  if (drive.state == driveStopping && phase >= drive.stopPhase) return 0;
  return AmplitudeAt(t) * std::sin(phase);
}

// A bell restarted from a held place rises from there into the bell over one
// duration, so that the end does not jump to the bell's first 1.8 %.
Real PulsePlace(Real t) {
  if (drive.state != driveRunning) return drive.heldPlace;
  const Real bell = Pulse(AmplitudeAt(t), pulseDuration, t - drive.pulseStart);
  if (!drive.pulseRestarted || pulseDuration <= 0) return bell;
  const Real share = (t - drive.pulseStart) / pulseDuration;
  if (share >= 1) return bell;
  return drive.restartPlace + (bell - drive.restartPlace) * std::max<Real>(0, share);
}

// The hand's end moves linearly over the step under way, from its place at the
// step's start to its place at the step's end.
Real HandPlace(Real t) {
  if (drive.state != driveRunning) return drive.heldPlace;
  if (!(dt > 0) || t >= drive.handStepEnd) return drive.handTo;
  const Real share = 1 - (drive.handStepEnd - t) / dt;
  if (share <= 0) return drive.handFrom;
  return drive.handFrom + (drive.handTo - drive.handFrom) * share;
}

// The hand's end after one more step: a fixed share of the way to where the
// hand points (a lag of a few steps), and no more than the speed limit allows.
constexpr Real handStepsLag = 4;
void MoveHand() {
  drive.handFrom = drive.handTo;
  drive.handStepEnd = simTime;
  if (drive.state != driveRunning) return;
  const Real share = 1 - std::exp(-1 / handStepsLag);
  const Real limit = HandSpeedLimit() * dt;
  const Real move = (drive.handTarget - drive.handFrom) * share;
  drive.handTo = drive.handFrom + std::clamp(move, -limit, limit);
}

// The amplitude's ramp: one period of the oscillator, one duration of the pulse.
Real RampLength() {
  if (driveKind == oscillatorDrive && driveFrequency > 0) return 1 / driveFrequency;
  if (driveKind == pulseDrive) return std::fabs(pulseDuration);
  return 0;
}

}  // namespace

DriveRecord drive;

Real DriveDisplacement(Real t) {
  if (driveKind == oscillatorDrive) return OscillatorPlace(t);
  if (driveKind == handDrive) return HandPlace(t);
  return PulsePlace(t);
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
  drive = DriveRecord{};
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

void AdvanceDrive() {
  if (driveKind == handDrive) MoveHand();
  if (driveOffTime > 0 && !drive.scheduledOffDone && simTime >= driveOffTime) {
    drive.scheduledOffDone = true;
    SwitchDriveOff(driveOffTime);
  }
}

void ChangeDriveFrequency(Real f, int16_t mode) {
  drive.phaseStart = Phase(simTime);
  drive.phaseTime = simTime;
  driveFrequency = f;
  driveMode = mode;
}

void ChangeDriveAmplitude(Real a) {
  drive.rampFrom = AmplitudeAt(simTime);
  drive.rampStart = simTime;
  pulseAmplitude = a;
  drive.rampLength = RampLength();
}

// The oscillator stops at the first multiple of pi its phase reaches after
// the time of the stop; the pulse and the hand stand still where they are.
void SwitchDriveOff(Real at) {
  if (drive.state != driveRunning) return;
  if (driveKind == oscillatorDrive) {
    drive.state = driveStopping;
    drive.stopPhase = (std::floor(Phase(at) / std::numbers::pi) + 1) * std::numbers::pi;
    return;
  }
  drive.heldPlace = DriveDisplacement(at);
  drive.state = driveHeld;
}

// An oscillator that has not yet reached its rest goes on as if never stopped;
// one at rest starts again from phase 0 now. The pulse's bell starts again
// now, rising from the held place; the hand goes on from there.
void SwitchDriveOn() {
  if (drive.state == driveRunning) return;
  if (driveKind == oscillatorDrive) {
    if (drive.state == driveStopping && Phase(simTime) < drive.stopPhase) {
      drive.state = driveRunning;
      return;
    }
    drive.phaseStart = 0;
    drive.phaseTime = simTime;
  } else if (driveKind == pulseDrive) {
    drive.pulseStart = simTime;
    drive.pulseRestarted = true;
    drive.restartPlace = drive.heldPlace;
    pulseEnded = false;
  } else {
    drive.handFrom = drive.handTo = drive.heldPlace;
  }
  drive.state = driveRunning;
}

bool DriveSwitchedOff() { return drive.state != driveRunning; }

void SetHandTarget(Real y) { drive.handTarget = y; }

Real HandSpeedLimit() {
  const int16_t n = ActiveMassCount();
  const Real heavier = std::max(masses[2], masses[n]);
  const Real crossing = CrossingTime(n, heavier, springConstant);
  if (!(crossing > 0) || !(spacing > 0)) return 0;
  return 0.5 * spacing / crossing;
}
