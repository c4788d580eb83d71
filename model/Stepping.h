#pragma once
// One integration step: spring forces, the midpoint or the velocity-Verlet step,
// the far end (from the ring when it absorbs, held when fixed, level when free).
#include "model/ModelState.h"

void ComputeForces(const PointArray& xs, const PointArray& ys, PointArray& fx, PointArray& fy, Real t);
void MidpointStep();
void VerletStep();
// A new run begins: the Verlet step's stored forces belong to the old one.
void ForgetStoredForces();
void Step();
