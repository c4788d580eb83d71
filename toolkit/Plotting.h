#pragma once
// World lines, axes with ticks and labels, curves, autoscaling, viewport captions.
#include <cstdint>
#include <string>
#include <string_view>
#include "platform/Types.h"

using LabelPosition = uint8_t;
constexpr LabelPosition labelLeft = 0;    // left of the viewport, upward
constexpr LabelPosition labelRight = 1;   // right of the viewport, upward
constexpr LabelPosition labelAbove = 2;
constexpr LabelPosition labelBelow = 3;
constexpr LabelPosition labelInside = 4;  // inside, near the top edge

void WorldLine(Real x1, Real y1, Real x2, Real y2);
void DrawAxes(Real xCross, Real yCross, Real xTic, Real yTic);
// The axis lines and tick marks of DrawAxes alone, inside the current viewport:
// no labels, no heap, and nothing (not even a message) for axes DrawAxes refuses.
// An animation draws them again in every frame after clearing its viewports.
void DrawAxisLines(Real xCross, Real yCross, Real xTic, Real yTic);
void PlotCurve(const RealArray& x, const RealArray& y, int16_t n);
void AutoScale(int16_t sNum, const RealArray& x, const RealArray& y, int16_t n);
void ViewportLabel(LabelPosition position, std::string_view text);

// The text of the tick label at `value` on an axis whose ticks are `tic` apart:
// the number with as many decimals as the tick size needs, right-aligned (x in 3,
// y in 4 characters; 4 for both above 10), cut to 5 characters.
std::string TickLabel(Real value, Real tic, bool yAxis);
