#pragma once
#include "model/ModelState.h"
// How far the oscillator makes the string swing once the start has died away:
// the steady response of the string in use to y1 = A sin(2 pi f t), at the
// frequency in use (a chosen mode's on the string and far end as they now are,
// even before the next run's start has tuned the drive to it).
#include "platform/Types.h"

// The largest steady amplitude of any point of the string in units of the
// drive's A (at least 1: the driven end itself swings by A). With a fixed or
// free far end it follows from the own modes (solved if need be); without
// damping, at an own frequency, the swing grows for ever: infinity. With an
// absorbing end the wave runs out as it came, grown or shrunk at the junction.
// 0 when the drive is not the oscillator or the string has no usable data.
Real SteadySwingFactor(StringState& s);

// The largest swing of a run from rest, in units of A: the steady swing times
// what the start adds to it. Started from rest, the nearest own mode's free
// swing cancels its steady swing at first and then turns against it at the
// difference of the two frequencies while damping takes it: the envelope
// |1 - exp((-gamma / 2 + i (omega - omega_n)) t)| reaches 2 (beats) when the
// drive is far from the mode or undamped, and stays at 1 when the drive is at
// the mode. An absorbing end lets the start's front leave: the steady swing.
Real LargestSwingFactor(StringState& s);
