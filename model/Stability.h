#pragma once
#include "model/ModelState.h"
// Whether a run's motion has become unstable: a non-finite value, or more
// energy on the string than the drive can have given it. A numerical method
// driven beyond its stable time step blows every mode up; the energy bound
// tells that apart from physics whatever the string and the drive.
#include "model/Samples.h"
#include "platform/Types.h"

// The message line's words while an unstable run is animated.
extern const char* const unstableMotionMessage;

// A new run: nothing driven yet but the driven end's starting displacement
// y1(0), the motion stable.
void StartStabilityWatch(StringState& s, Real drivenStart);
// After each step: the drive's impulse grows by K1 |y1| dt (y1 where the step
// put the driven end).
void AccountDrive(StringState& s);
// The most energy the string (StringEnergy, Samples.h) can hold from the drive
// so far, doubled for the far end's copy of point N (J).
Real EnergyBound(StringState& s);
// Whether the run has become unstable; once it has, it stays so until the next run.
bool MotionUnstable(StringState& s);
