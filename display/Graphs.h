#pragma once
// The energy bars (plot type 1) or the two time graphs (plot type 2).
#include <cstdint>
#include "platform/Types.h"

void DrawGraphs();
