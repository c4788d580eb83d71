#pragma once
// Layout, world ranges, ticks and axis texts of the graph screen, and its static frame.
#include <cstdint>
#include <string>
#include "platform/Types.h"

extern Real yTick;       // mm
extern Real energyTick;  // microjoule
struct AxisTexts {
  std::string xName, yName;
};
extern AxisTexts scaleNames[7];  // 1..6
extern AxisTexts scaleUnits[7];  // xName/yName hold xUnit/yUnit

void SetUpGraphScreen();
Real RoundRangeUp(Real& limit);
void DrawGraphScreen();
void DrawTimeGraphAxes(int16_t quantity);
