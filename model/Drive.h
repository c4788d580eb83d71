#pragma once
// The drive: where point 1, the driven end, stands at each time. The Gaussian
// pulse, the oscillator or the hand (driveKind), of the amplitude
// pulseAmplitude. While a run goes on the drive can be changed (frequency,
// amplitude), switched off and on, and led by a hand; the driven end's place
// stays continuous through every change.
#include "model/ModelState.h"

// How a drive stands: running, stopping (an oscillator goes on to its next
// pass through 0 and rests there) or held at rest.
constexpr int16_t driveRunning = 0, driveStopping = 1, driveHeld = 2;

// What the drive needs besides the setup's values to place the driven end at
// any time of the run. The oscillator's place is A(t) sin(phi(t)) with the
// phase accumulated over every frequency it ran at:
//   phi(t) = phaseStart + 2 pi f (t - phaseTime),
// so a new f changes the phase's rate, never the phase. A new amplitude is
// reached over a ramp, A(t) going linearly from rampFrom to pulseAmplitude.
struct DriveRecord {
  Real phaseStart = 0;    // rad, the oscillator's phase at phaseTime
  Real phaseTime = 0;     // s
  Real rampFrom = 0;      // m, the amplitude the ramp starts from
  Real rampStart = 0;     // s
  Real rampLength = 0;    // s; 0 when no ramp is under way
  Real pulseStart = 0;    // s, when the pulse's bell began (later once restarted)
  bool pulseRestarted = false;  // a restarted bell rises from restartPlace
  Real restartPlace = 0;  // m
  int16_t state = driveRunning;
  Real stopPhase = 0;     // rad, the pass through 0 a stopping oscillator rests at
  Real heldPlace = 0;     // m, where a held end rests
  bool scheduledOffDone = false;  // driveOffTime has been reached this run
  // The hand: the place it points at, and the driven end's places at the
  // start and the end of the step under way (the end moves linearly between).
  Real handTarget = 0;    // m
  Real handFrom = 0, handTo = 0;  // m
  Real handStepEnd = 0;   // s
};
extern DriveRecord drive;

// The Gaussian bell A exp(-((t - 2 tau) / tau)^2) (reads and latches pulseEnded).
Real Pulse(Real a, Real tau, Real t);
// The oscillator A sin(2 pi f t).
Real Oscillation(Real a, Real f, Real t);
// The driven end's displacement at time t for the drive in use, m: any time
// within the step under way, as a step's force evaluations need.
Real DriveDisplacement(Real t);
// A new run's drive: with a mode chosen, driveFrequency tuned to that mode's
// own frequency on the string as it now is (K, masses, far end); every change
// of the last run forgotten; the driven end placed at (0, y1(0)). Returns y1(0).
Real StartDrive();
// The driven end at time t for a step: returns y1(t) and gives point 1 the
// velocity of its move from (xs[1], ys[1]) over one step dt.
Real MoveDrivenEnd(const PointArray& xs, const PointArray& ys, Real t);
// The n-th own frequency of the string in use (Hz; with an absorbing far end
// the fixed end's), 0 when the string has no such mode.
Real OwnFrequencyOfMode(int16_t mode);
// The frequency the oscillator runs at on the string as it now is (Hz): the
// chosen mode's own frequency (which a run's start stores in driveFrequency),
// or driveFrequency when no mode is chosen or the string has no such mode.
Real DriveFrequencyInUse();

// The step from simTime - dt to simTime begins (simTime already moved on):
// the hand's place for the step, and the scheduled stop (driveOffTime).
void AdvanceDrive();

// Changes at the present time, simTime, of the running string.
// The oscillator's frequency, its phase kept; mode is the own mode it is tuned
// to (0 none).
void ChangeDriveFrequency(Real f, int16_t mode);
// The amplitude, reached over a ramp of one period (the pulse: one duration).
void ChangeDriveAmplitude(Real a);
// Off: the oscillator rests at its next pass through 0, the pulse and the hand
// where they are. On: the oscillator starts again from 0, the pulse rises
// again from where it rests, the hand follows again.
void SwitchDriveOff(Real at);
void SwitchDriveOn();
bool DriveSwitchedOff();
// Where the hand points (m); the driven end follows over a few steps, no
// faster than the string can follow.
void SetHandTarget(Real y);
// The driven end's fastest move under the hand, m/s: half the slowest wave
// speed of the string, so its slope at the driven end stays below 1/2.
Real HandSpeedLimit();
