#pragma once
// The drive: where point 1, the driven end, stands at each time. Either the
// Gaussian pulse or the oscillator (driveKind), of the amplitude pulseAmplitude.
#include "model/ModelState.h"

// The Gaussian bell A exp(-((t - 2 tau) / tau)^2) (reads and latches pulseEnded).
Real Pulse(StringState& s, Real a, Real tau, Real t);
// The oscillator A sin(2 pi f t).
Real Oscillation(Real a, Real f, Real t);
// The driven end's displacement at time t for the drive in use, m.
Real DriveDisplacement(StringState& s, Real t);
// A new run's drive: with a mode chosen, driveFrequency tuned to that mode's
// own frequency on the string as it now is (K, masses, far end); the driven
// end placed at (0, y1(0)). Returns y1(0).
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
