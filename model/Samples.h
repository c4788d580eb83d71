#pragma once
// Trace samples of the chosen atoms and the energies of points and springs.
#include <cstdint>
#include "platform/Types.h"

void RecordSample();
Real KineticEnergy(int16_t i);
Real SpringEnergy(int16_t i);
