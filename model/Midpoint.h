#pragma once
// The midpoint step (solutionMethod 1, shown as "Euler").

// One second-order midpoint step of points 2..N+1 over dt at simTime.
void MidpointStep();
