#pragma once
// Damping: every mass of the string feels the force -m gamma v (gamma =
// dampingRate), as if it moved through a viscous medium. Alone it makes each
// velocity decay as exp(-gamma t); on the string a mode's amplitude decays as
// exp(-gamma t / 2) and its energy as exp(-gamma t). The far end, which is no
// mass of the string (a copy of point N, held, or a massless ring), is not
// damped.
#include <cmath>
#include <cstdint>
#include "model/ModelState.h"

// Whether any damping acts; without it the integrators take their undamped
// arithmetic, so an undamped run is the same to the last bit.
inline bool Damped(StringState& s) { return s.dampingRate != 0; }

// The damping's acceleration -gamma v.
inline Real DampingAcceleration(StringState& s, Real v) { return -s.dampingRate * v; }

// exp(-gamma time): the exact factor by which damping alone shrinks a velocity
// over `time` (v' = -gamma v).
inline Real DampingFactor(StringState& s, Real time) { return std::exp(-s.dampingRate * time); }

// Every velocity of the free points 2..n multiplied by factor.
void DampVelocities(StringState& s, int16_t n, Real factor);
