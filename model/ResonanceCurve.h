#pragma once
// The resonance curve: the steady swing of a point of the string against the
// oscillator's frequency, from the string's own modes (the theory) and from a
// run of the string itself (the measurement).
#include "model/ModelState.h"

// The steady amplitude (m) of point `point` while the oscillator of
// amplitude pulseAmplitude drives the string at `frequency` (Hz), with the
// damping in use. In the mass-normalised own modes v_k of the string with the
// driven end held, spring 1 pulls point 2 with K1 y1(t), so each mode answers
// the drive A sin(omega t) as
//   q_k = v_k[2] K1 A / (omega_k^2 - omega^2 + i gamma omega),
// and point i swings as |sum_k v_k[i] q_k|: peaks at the own frequencies, of
// a width gamma (rad/s) at half their power. The driven end swings at A, a
// fixed far end not at all, a free one as point N; a point off the string is
// 0. Infinite at an own frequency without damping; NaN with an absorbing far
// end, which has no own modes.
Real SteadyAmplitude(StringState& s, int16_t point, Real frequency);

// The highest frequency the string carries (Hz): sqrt(K / m) / pi of its
// lighter half, where the chain of masses stops passing waves.
Real HighestCarriedFrequency(StringState& s);

// One point of a swept curve: the frequency (Hz), and for each of the two
// followed points (atomIndex1, atomIndex2) the amplitude measured and the
// amplitude of the theory (m).
struct SweepPoint {
  Real frequency = 0;
  Real measured[2] = {0, 0};
  Real theory[2] = {0, 0};
  bool unstable = false;  // the run's motion became unstable
};

// Runs the string s (its setup kept, its drive made the oscillator at
// `frequency` and never switched off) from rest for `duration` simulated
// seconds and measures each followed point's steady amplitude at the run's
// end: the share of its motion at the drive's frequency, taken over the whole
// periods that fit in the run's last tenth (one period when none fits there),
//   a = 2 / n |sum_j y(t_j) exp(-i omega t_j)|,
// which passes the steady swing and rejects the string's own ringing, which
// damping lets die away as exp(-gamma t / 2): after 10 / gamma the swing
// stands within 1 % of its steady amplitude. s is left where the run ends.
SweepPoint MeasureAtFrequency(StringState& s, Real frequency, Real duration);

// The frequency of run `index` (0 .. count - 1) of a sweep from f1 to f2 in
// count even steps (f1 alone for one run).
Real SweepFrequency(Real f1, Real f2, int count, int index);
