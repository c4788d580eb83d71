#pragma once
// Plot type 4: the energy balance of the run against time. Graph 1: the work
// the driven end has done, the energy the string holds (above its energy at
// t = 0), the energy damping has taken and the energy carried out through an
// absorbing end. Graph 2: the residual, work - string - damped - absorbed,
// the integrator's own error.
#include "platform/Types.h"

// The two scales, starting at energyRange and a thousandth of it (microjoule).
void SetUpBalanceGraphs(Real energyRange);
// The ranges the frames just drawn show, on both pages.
void NoteBalanceRanges();
// Every frame: the curves of the current sweep.
void DrawBalanceGraphs();
