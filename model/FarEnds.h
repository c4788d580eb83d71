#pragma once
// The far end, point N+1, by its kind (farEnd): absorbing (point N's state one
// crossing time late, from the delay ring), fixed (at rest at (20 m, 0)) or
// free (a massless ring on a vertical rod at x = 20 m, level with point N).
#include <cstdint>
#include "model/ModelState.h"

// Places a fixed or free far end of the positions (xs, ys) where it must be;
// an absorbing end is left alone.
void PlaceReflectingEnd(StringState& s, PointArray& xs, PointArray& ys, int16_t n);
// After a step: point N's state recorded in the delay ring, then the far end
// set by its kind.
void SetFarEnd(StringState& s);
// A new run: the ring as if point N had rested at its place for 401 steps.
void StartFarEnd(StringState& s);
