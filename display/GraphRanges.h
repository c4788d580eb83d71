#pragma once
// The world ranges of the graph screen from the string data, the pulse and the
// far end.
#include "platform/Types.h"

// Raises a limit (> 0) to the next 2, 5 or 10 times a power of ten in place and
// returns the tick step that goes with it; a limit that is no positive number
// becomes 1 with the step 0.2.
Real RoundRangeUp(Real& limit);
// The cartoon's and the y graph's range: sets graphYMax, graphYMin = -graphYMax
// and the cartoon's tick yTick (mm).
void SetUpDisplacementRange();
// The energy graph's range (microjoule), returned; sets energyTick.
Real SetUpEnergyRange();
// The vy graph's range (mm/s) and the ay graph's (mm/s/s), each from -range to range.
Real VelocityRange();
Real AccelerationRange();
