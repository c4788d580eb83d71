#pragma once
// Trace samples of the chosen atoms and the energies of points and springs.
#include <cstdint>
#include "platform/Types.h"

void RecordSample();
// The steps made since the last sample, by the times of the two.
int32_t StepsSinceSample();
// Makes the next sample begin a new sweep at the left (after a change of the
// interval between samples); the last sample stays as the sweep's first point.
void StartNewSweep();
Real KineticEnergy(int16_t i);
Real SpringEnergy(int16_t i);
// The string's energy: the kinetic energy of points 2..lastMoving and the
// potential energy of every spring.
Real StringEnergyThrough(int16_t lastMoving);
