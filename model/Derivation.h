#pragma once
// Per-point data, spacing, bar width and far-end delay from the parameters.
#include <cstdint>
#include "model/ModelState.h"

void DeriveString(StringState& s);

// Time a transverse wave needs to cross one spacing of the right half of a
// string of n masses (n bounded to 1..50) whose right-half points weigh
// rightPointMass, on springs of constant k: h / v with
// v = sqrt(k h |h - L0| / m). 0 when it has no meaning (a mass or k of 0 or
// below, or not finite).
Real CrossingTime(int16_t n, Real rightPointMass, Real k);
