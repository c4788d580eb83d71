#pragma once
// The drive: where point 1, the driven end, stands at each time. The Gaussian
// pulse, the oscillator or the hand (driveKind), of the amplitude
// pulseAmplitude. While a run goes on the drive can be changed (frequency,
// amplitude), switched off and on, and led by a hand; the driven end's place
// stays continuous through every change.
#include "model/ModelState.h"


// The Gaussian bell A exp(-((t - 2 tau) / tau)^2) (reads and latches pulseEnded).
Real Pulse(StringState& s, Real a, Real tau, Real t);
// The oscillator A sin(2 pi f t).
Real Oscillation(Real a, Real f, Real t);
// The driven end's displacement at time t for the drive in use, m: any time
// within the step under way, as a step's force evaluations need.
Real DriveDisplacement(StringState& s, Real t);
// A new run's drive: with a mode chosen, driveFrequency tuned to that mode's
// own frequency on the string as it now is (K, masses, far end); every change
// of the last run forgotten; the driven end placed at (0, y1(0)). Returns y1(0).
Real StartDrive(StringState& s);
// The driven end at time t for a step: returns y1(t) and gives point 1 the
// velocity of its move from (xs[1], ys[1]) over one step dt.
Real MoveDrivenEnd(StringState& s, const PointArray& xs, const PointArray& ys, Real t);
// The n-th own frequency of the string in use (Hz; with an absorbing far end
// the fixed end's), 0 when the string has no such mode.
Real OwnFrequencyOfMode(StringState& s, int16_t mode);
// The frequency the oscillator runs at on the string as it now is (Hz): the
// chosen mode's own frequency (which a run's start stores in driveFrequency),
// or driveFrequency when no mode is chosen or the string has no such mode.
Real DriveFrequencyInUse(StringState& s);

// The step from simTime - dt to simTime begins (simTime already moved on):
// the hand's place for the step, and the scheduled stop (driveOffTime).
void AdvanceDrive(StringState& s);

// Changes at the present time, simTime, of the running string.
// The oscillator's frequency, its phase kept; mode is the own mode it is tuned
// to (0 none).
void ChangeDriveFrequency(StringState& s, Real f, int16_t mode);
// The amplitude, reached over a ramp of one period (the pulse: one duration).
void ChangeDriveAmplitude(StringState& s, Real a);
// Off: the oscillator rests at its next pass through 0, the pulse and the hand
// where they are. On: the oscillator starts again from 0, the pulse rises
// again from where it rests, the hand follows again.
void SwitchDriveOff(StringState& s, Real at);
void SwitchDriveOn(StringState& s);
bool DriveSwitchedOff(StringState& s);
// Where the hand points (m); the driven end follows over a few steps, no
// faster than the string can follow.
void SetHandTarget(StringState& s, Real y);
// The driven end's fastest move under the hand, m/s: half the slowest wave
// speed of the string, so its slope at the driven end stays below 1/2.
Real HandSpeedLimit(StringState& s);
