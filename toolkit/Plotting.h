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
// As DrawAxes, with the x ticks (and their labels) at xFirst and whole ticks
// from it rather than from the crossing: round numbers on an axis that starts
// anywhere.
void DrawAxesTickedFrom(Real xCross, Real yCross, Real xFirst, Real xTic, Real yTic);
// The axis lines and tick marks of DrawAxes alone, inside the current viewport:
// no labels, no heap, and nothing (not even a message) for axes DrawAxes refuses.
// An animation draws them again in every frame after clearing its viewports.
void DrawAxisLines(Real xCross, Real yCross, Real xTic, Real yTic);
void DrawAxisLinesTickedFrom(Real xCross, Real yCross, Real xFirst, Real xTic, Real yTic);
void PlotCurve(const RealArray& x, const RealArray& y, int16_t n);
void AutoScale(int16_t sNum, const RealArray& x, const RealArray& y, int16_t n);
void ViewportLabel(LabelPosition position, std::string_view text);
// The same on a box cleared in the viewport's fill colour: for a label inside
// a graph, drawn after the curve that may pass under it.
void OpaqueViewportLabel(LabelPosition position, std::string_view text);

// The x labels of DrawAxes alone (no lines, no ticks, no message), for an axis
// whose times move on while its frame stands.
void DrawXAxisLabels(Real xCross, Real xTic);

// How the tick labels of one axis are written: every value divided by
// 10^power (a multiple of 3) and shown with `decimals` decimals.
struct LabelFormat {
  int16_t power = 0;
  int16_t decimals = 0;
};
// The formats of the labels the last DrawAxes (or DrawXAxisLabels) wrote. A
// caller names a power other than 0 in the axis's caption (WithLabelPower).
extern LabelFormat xLabelFormat, yLabelFormat;

// The most characters a y label may take and stand clear of the caption that
// ViewportLabel writes upward on the left (4 on the 640-pixel screen); x labels
// take up to 5.
int YLabelLimit();
// The format in which every label of the axis [lo, hi], ticks `tic` apart from
// `cross`, shows its true value within its characters: the tick-size table's
// decimals (1 and up: none; 0.1: one; 0.01: two; 0.001: three), more where the
// tick needs them to be exact (2.5), and the smallest power of ten that makes
// the labels fit, so no label is ever cut.
LabelFormat ChooseLabelFormat(Real lo, Real hi, Real cross, Real tic, bool yAxis);
// The text of the tick label at `value` on an axis whose ticks are `tic` apart:
// value / 10^power with the format's decimals, right-aligned as the table has
// it (x in 3, y in 4 characters; 4 for both when the tick is above 10).
std::string TickLabel(Real value, Real tic, const LabelFormat& format, bool yAxis);
// The caption of an axis whose labels are divided by 10^power: "y (mm) x 1000",
// "x 0.001", "x 1e6", "x 1e-9"; the caption itself for power 0. Kept in fixed
// storage: a range that grows during Go draws its caption again, and a frame
// takes nothing from the heap.
struct PoweredCaption {
  char text[64];
  operator std::string_view() const { return text; }
};
PoweredCaption WithLabelPower(std::string_view caption, int16_t power);
