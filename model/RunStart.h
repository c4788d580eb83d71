#pragma once
#include "model/ModelState.h"
// The start of every run: after new data, after the options, and wherever else
// a run begins from time 0.

// A new run at time 0: the drive set up and the driven end at its starting
// place, the string straight along x from 0 to 20 m and at rest, the far end's
// ring as if point N had rested at its place, the integrators' and the
// stability watch's memories of the last run cleared, and the first trace
// sample.
void InitialState(StringState& s);
