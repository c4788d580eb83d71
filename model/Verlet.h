#pragma once
#include "model/ModelState.h"
// The velocity-Verlet step (solutionMethod 2).

// One velocity-Verlet step of points 2..N+1 over dt at simTime.
void VerletStep(StringState& s);
// A new run begins: the Verlet step's stored forces belong to the old one.
void ForgetStoredForces(StringState& s);
