#pragma once
// The driven end's Gaussian pulse and the start of a run.
#include "platform/Types.h"

Real Pulse(Real a, Real tau, Real t);
void InitialState();
