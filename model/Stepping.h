#pragma once
// One integration step: spring forces, the midpoint step, the far end from the ring.
#include "model/ModelState.h"

void ComputeForces(const PointArray& xs, const PointArray& ys, PointArray& fx, PointArray& fy, Real t);
void MidpointStep();
void VerletStep();
void Step();
