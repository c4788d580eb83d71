#pragma once
// One integration step, stage by stage: the spring forces (SpringForces.h), the
// midpoint or the velocity-Verlet step (Midpoint.h, Verlet.h) with damping
// (Damping.h), the drive's account for the stability watch, and the far end
// (FarEnds.h).
#include "model/Midpoint.h"
#include "model/ModelState.h"
#include "model/SpringForces.h"
#include "model/Verlet.h"

void Step(StringState& s);
// The model time moves on by one step (the step count times dt), then the
// step: the drive places the driven end for the time the step ends at. How Go
// and every run made again advance.
void AdvanceStep(StringState& s);
