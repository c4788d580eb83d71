#pragma once
// Layout, world ranges, ticks and axis texts of the graph screen, and its static frame.
#include <cstdint>
#include <string>
#include <string_view>
#include "display/GraphRanges.h"
#include "toolkit/Plotting.h"
#include "platform/Types.h"

extern Real yTick;       // mm
extern Real energyTick;  // microjoule
struct AxisTexts {
  std::string xName, yName;
};
constexpr int16_t axisTextCount = 13;
// The one word of every energy axis and read-out, for the graphs' unit.
constexpr const char* energyUnit = "microjoules";
extern AxisTexts scaleNames[axisTextCount];  // 1..12
extern AxisTexts scaleUnits[axisTextCount];  // xName/yName hold xUnit/yUnit

// The colour of the graph screen's frames and axes (light grey).
constexpr int16_t frameColor = 7;
// The sample places across a time graph: 0..200, a sweep's 201 samples.
constexpr Real sampleCount = 200;

// Viewports of the graph screen; scales 1..3 are those of the time graphs' quantities.
constexpr int16_t timeGraph1Viewport = 1;
constexpr int16_t timeGraph2Viewport = 2;
constexpr int16_t cartoonViewport = 5;
constexpr int16_t energyViewport = 6;
constexpr int16_t cartoonScale = 5;
constexpr int16_t energyScale = 6;
constexpr int16_t timeAxisScale = 7;
// Plot type 3, the energies of the string's own modes: the bars (viewport 3,
// scale 8: mode number, microjoule) above the frequencies of the modes
// (viewport 4, scale 9: mode number, Hz). Plot type 4, the energy balance: the
// energies (scale 10, microjoule) and the residual (scale 11, microjoule)
// against time in viewports 1 and 2. Plot type 5, the resonance curve: the
// steady amplitude against the drive's frequency in the energy graph's
// viewport (scale 12: Hz, mm).
constexpr int16_t energyPlot = 1, timePlot = 2, modesPlot = 3, balancePlot = 4, resonancePlot = 5;
constexpr int16_t modeBarsViewport = 3;
constexpr int16_t dispersionViewport = 4;
constexpr int16_t modeBarsScale = 8;
constexpr int16_t dispersionScale = 9;
constexpr int16_t balanceScale = 10;
constexpr int16_t residualScale = 11;
constexpr int16_t resonanceScale = 12;

void SetUpGraphScreen();
void DrawGraphScreen();
// The axes of a time graph whose values are on `scale` (x in sample places).
void DrawTimeScaleAxes(int16_t scale);
void DrawTimeScaleAxisLines(int16_t scale);
// The scale of time graph 1 or 2 for the plot type in use.
int16_t TimeGraphScale(int16_t graph);
// Clears a graph's viewport with the labels around it (left and below), on
// the active page, so that its frame can be drawn anew.
void ClearGraphArea(int16_t viewport, bool withLabelsBelow);
// Raises the top of a scale's y range (its bottom 0, or -top when symmetric)
// to the next 2, 5 or 10 times a power of ten that holds |value|, with its
// tick in tick; true when it changed. A range only grows during a run.
bool GrowRange(int16_t scale, Real value, bool symmetric, Real& tick);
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
// (it is drawn every frame), written inside the top edge on a cleared box.
void NumberCaption(std::string_view prefix, Real value, int16_t width, int16_t decimals);
// The caption of an energy axis whose labels are written with the power of
// ten `power` of microjoules: the unit that power makes, where there is one.
PoweredCaption EnergyCaption(int16_t power);

// Between the menu bar and the graphs stand rows of text of their own, so that
// no curve or bar runs through a legend: row 0 just below the bar, the next
// rows below it (as far as a graph leaves room).
constexpr int16_t legendRowHeight = 10;
constexpr int LegendRowTop(int16_t row) { return 24 + row * legendRowHeight; }
// A legend centred over a graph's viewport on a row of its own, in the colour set.
void LegendAbove(int16_t viewport, int16_t row, std::string_view text);

// Restores the displays' globals (ranges, axis texts, page state, options screen)
// to their initial values, for tests that run several programs in one process.
void ResetDisplayState();
