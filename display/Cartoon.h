#pragma once
// The picture of the string in viewport 5.
#include <cstdint>
#include "platform/Types.h"

void DrawStringCartoon();
void DrawMass(Real x, Real y, Real radius, int16_t color);
