#pragma once
#include "model/ModelState.h"
// The midpoint step (solutionMethod 1, shown as "Euler").

// One second-order midpoint step of points 2..N+1 over the dt that ends at
// simTime (the driven end taken at the step's start and at its half).
void MidpointStep(StringState& s);
