#pragma once
// Layout, world ranges, ticks and axis texts of the graph screen, and its static frame.
#include <cstdint>
#include <string>
#include <string_view>
#include "display/GraphRanges.h"
#include "platform/Types.h"

extern Real yTick;       // mm
extern Real energyTick;  // microjoule
struct AxisTexts {
  std::string xName, yName;
};
extern AxisTexts scaleNames[7];  // 1..6
extern AxisTexts scaleUnits[7];  // xName/yName hold xUnit/yUnit

// Viewports of the graph screen; scales 1..3 are those of the time graphs' quantities.
constexpr int16_t timeGraph1Viewport = 1;
constexpr int16_t timeGraph2Viewport = 2;
constexpr int16_t cartoonViewport = 5;
constexpr int16_t energyViewport = 6;
constexpr int16_t cartoonScale = 5;
constexpr int16_t energyScale = 6;
constexpr int16_t timeAxisScale = 7;

void SetUpGraphScreen();
void DrawGraphScreen();
void DrawTimeGraphAxes(int16_t quantity);
// When the time graphs have begun a sweep whose times the active page's time
// axes do not show yet, writes that sweep's time labels under both graphs (the
// labels stand outside the viewports, so each page keeps its own).
void RelabelTimeAxesOfNewSweep();
// The time (s) at the left edge of the time graphs: the start of the sweep that
// the newest sample belongs to.
Real SweepStart();
// The axis lines and tick marks of the cartoon, the energy graph and a time graph
// without their labels, which stand outside the viewports and outlast the clearing
// of every frame; the frames draw them again into their cleared viewports, in the
// current colour. Each leaves the scale of its drawing current (for a time graph,
// the quantity's scale).
void DrawCartoonAxisLines();
void DrawEnergyAxisLines();
void DrawTimeGraphAxisLines(int16_t quantity);

// The number of masses the drawings show: massCount kept within the point arrays.
int16_t ShownMassCount();
// The scale of a time graph's quantity (1 y, 2 vy, 3 ay); a curve type without a
// scale of its own is shown on the y scale.
int16_t QuantityScale(int16_t curveType);
// A caption of a fixed text followed by a number, put together without the heap
// (it is drawn every frame), written with ViewportLabel inside the top edge.
void NumberCaption(std::string_view prefix, Real value, int16_t width, int16_t decimals);

// Restores the displays' globals (ranges, axis texts, page state, options screen)
// to their initial values, for tests that run several programs in one process.
void ResetDisplayState();
