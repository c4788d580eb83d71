#pragma once
// One integration step, stage by stage: the spring forces (SpringForces.h), the
// midpoint or the velocity-Verlet step (Midpoint.h, Verlet.h) with damping
// (Damping.h), the drive's account for the stability watch, and the far end
// (FarEnds.h).
#include "model/Midpoint.h"
#include "model/ModelState.h"
#include "model/SpringForces.h"
#include "model/Verlet.h"

void Step();
