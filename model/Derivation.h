#pragma once
// Per-point data, spacing, bar width and far-end delay from the parameters.
#include <cstdint>
#include "platform/Types.h"

void DeriveString();

// Time a transverse wave needs to cross one spacing of the right half of a
// string of n masses (n bounded to 1..50) whose right-half points weigh
// rightPointMass: h / v with v = sqrt(K h |h - L0| / m). 0 when it has no
// meaning (a mass of 0 or below, or a non-finite mass).
Real CrossingTime(int16_t n, Real rightPointMass);
