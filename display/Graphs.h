#pragma once
// The energy bars (plot type 1), the two time graphs (plot type 2), the mode
// energies (3) or the energy balance (4).
#include <cstdint>
#include "platform/Types.h"

void DrawGraphs();
