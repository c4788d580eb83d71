#pragma once
// The string's physics in numbers: what each half of the discrete string is as
// a continuous string (tension, mass per length, wave speed, impedance), what
// its junction reflects and transmits, and the highest frequency each half
// carries. Filled from the derived string when it is accepted.
#include "model/ModelState.h"
#include "model/OwnFrequencies.h"



// From the derived string: spacing h, the left half's mass masses[1] and the
// right half's masses[N+1], and the spring constant k of every spring. A
// quantity that has no meaning (a mass or k not positive and finite, no
// spacing) is 0, and so are the junction's ratios when an impedance is.
void ComputeStringPhysics(StringState& s, Real k);
