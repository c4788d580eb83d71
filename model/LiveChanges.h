#pragma once
#include "model/ModelState.h"
// Changes to the string while it moves: the spring constant and the damping.
// Each is checked first against what the time step can follow; a refused
// change leaves the run as it was and returns the refusal, an accepted one
// returns "". (The drive's own changes are in Drive.h.)
#include <string>

#include "platform/Types.h"

// A new K for every spring: the per-point data derived again (places and
// velocities stay), the step's stored forces worked out anew, the own
// frequencies and modes for the new string. The springs' energy changes with K at once;
// that change is counted as work done on the string, so the energy balance
// stays the integrator's own error.
std::string ChangeSpringConstant(StringState& s, Real k);
std::string ChangeDamping(StringState& s, Real gamma);
// The next damping rate up (or down) the ladder 0, 0.001, 0.002, 0.005, 0.01,
// ... 10 (1/s): fine steps near zero, where a standing wave rings longest.
Real NextDampingRate(Real gamma, bool up);
