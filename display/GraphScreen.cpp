// The graph screen: its viewports and scales (with the ranges of GraphRanges),
// the axis texts, the static frame drawn at the start of every animation, and
// the time labels of each sweep of the time graphs.
//
//   viewport 1, 2  time graphs (plot type 2), side by side
//   viewport 5     the string cartoon, along the bottom
//   viewport 6     the energy bars (plot type 1), over the width of 1 and 2
//   viewport 3, 4  the mode energies over the modes' frequencies (plot type 3)
//   (plot type 4, the energy balance, uses viewports 1 and 2 as time graphs)
#include "display/GraphScreen.h"

#include "display/GoPace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "display/Animation.h"
#include "display/BalanceGraphs.h"
#include "display/ModeGraphs.h"
#include "display/ResonanceGraph.h"
#include "display/DriveRanges.h"
#include "display/OptionsScreen.h"
#include "display/StringWords.h"
#include "display/ProgramString.h"
#include "display/StringSound.h"
#include "display/Trace.h"
#include "model/ModelState.h"
#include "platform/Graphics.h"
#include "platform/Palette.h"
#include "toolkit/Plotting.h"
#include "toolkit/Screen.h"
#include "toolkit/Viewports.h"
#include "toolkit/Words.h"

Real yTick = 0;
Real energyTick = 0;
AxisTexts scaleNames[axisTextCount];
AxisTexts scaleUnits[axisTextCount];

namespace {

void DefineGraphViewports() {
  DefineViewport(timeGraph1Viewport, 0.10, 0.45, 0.50, 0.90);
  DefineViewport(timeGraph2Viewport, 0.55, 0.90, 0.50, 0.90);
  DefineViewport(cartoonViewport, 0.10, 0.95, 0.10, 0.40);
  DefineViewport(energyViewport, 0.10, 0.95, 0.50, 0.90);
  // The mode bars leave two rows above them for the notes under their legend.
  DefineViewport(modeBarsViewport, 0.10, 0.95, 0.64, 0.84);
  DefineViewport(dispersionViewport, 0.10, 0.95, 0.50, 0.60);
}

// The vy and ay graphs span what the pulse gives the string, so that their ticks,
// a quarter of the range apart as the y graph's, suit every amplitude.
void DefineGraphScales(Real energyRange) {
  const Real velocityRange = VelocityRange();
  const Real accelerationRange = AccelerationRange();
  DefineScale(1, 0, sampleCount, graphYMin, graphYMax);
  DefineScale(2, 0, sampleCount, -velocityRange, velocityRange);
  DefineScale(3, 0, sampleCount, -accelerationRange, accelerationRange);
  DefineScale(cartoonScale, 0, farEndX, graphYMin, graphYMax);
  DefineScale(energyScale, 0, farEndX, 0, energyRange);
}

void FillAxisTexts() {
  scaleNames[1] = {"time", "y"};
  scaleNames[2] = {"time", "vy"};
  scaleNames[3] = {"time", "ay"};
  scaleNames[4] = {};
  scaleNames[5] = {"x", "y"};
  scaleNames[6] = {"x", "energy"};
  scaleUnits[1] = {"s", "mm"};
  scaleUnits[2] = {"s", "mm/s"};
  scaleUnits[3] = {"s", "mm/s/s"};
  scaleUnits[4] = {};
  scaleUnits[5] = {"m", "mm"};
  scaleUnits[6] = {"m", energyUnit};
  scaleNames[modeBarsScale] = {"mode", "energy"};
  scaleUnits[modeBarsScale] = {"", energyUnit};
  scaleNames[dispersionScale] = {"mode", "f"};
  scaleUnits[dispersionScale] = {"", "Hz"};
  scaleNames[balanceScale] = {"time", "energy"};
  scaleUnits[balanceScale] = {"s", energyUnit};
  scaleNames[residualScale] = {"time", "residual"};
  scaleUnits[residualScale] = {"s", energyUnit};
  scaleNames[resonanceScale] = {"f", "amplitude"};
  scaleUnits[resonanceScale] = {"Hz", "mm"};
}


constexpr Real metreTick = 2.0;  // ticks along the string every 2 m

// The captions of the axes DrawAxes has just labelled, with the factor of
// labels that are written in thousands, thousandths ...
void LabelBelow(std::string_view caption) { ViewportLabel(labelBelow, WithLabelPower(caption, xLabelFormat.power)); }
void LabelLeft(std::string_view caption) { ViewportLabel(labelLeft, WithLabelPower(caption, yLabelFormat.power)); }

// The quantity axis of a time graph: y, vy or ay with its unit, or an
// energy in the unit its labels are written in.
void LabelQuantityAxis(int16_t q) {
  if (scaleUnits[q].yName == energyUnit) {
    ViewportLabel(labelLeft, EnergyCaption(yLabelFormat.power));
    return;
  }
  constexpr size_t room = 40;
  char caption[room];
  std::snprintf(caption, room, "%s (%s)", Tr(scaleNames[q].yName.c_str()), scaleUnits[q].yName.c_str());
  LabelLeft(caption);
}

void DrawCartoonFrame() {
  FillViewport(cartoonViewport);
  SelectScale(cartoonScale);
  DrawAxes(0, 0, metreTick, yTick);  // the string's rest line through the middle
  LabelLeft("y (mm)");
  LabelBelow("x (m)");
}

void DrawEnergyFrame() {
  FillViewport(energyViewport);
  SelectScale(energyScale);
  DrawAxes(0, 0, metreTick, energyTick);
  LabelBelow(Tr("metres"));
  ViewportLabel(labelLeft, EnergyCaption(yLabelFormat.power));
}

// The time a sample place stands for: a sample every displayEvery steps of dt.
Real FrameTime() { return dt * displayEvery; }

}  // namespace

// A sweep spans 200 sample places, and its first place holds the last sample of
// the sweep before; every sample of a sweep is one frame time after the one
// before (a change of speed during Go starts a new sweep). A sweep that began at
// a wrap starts at a whole number of sweep times, which is taken exactly, so
// that the labels carry no rounding of the sum; one begun by a change of speed
// starts where it was begun.
Real SweepStart() {
  const Real frameTime = FrameTime();
  const Real sweepTime = sampleCount * frameTime;
  if (!std::isfinite(sweepTime) || sweepTime == 0) return 0;
  const Real start = sampleTime - (sampleIndex - 1) * frameTime;
  if (!std::isfinite(start) || start <= 0) return 0;
  const Real sweeps = std::round(start / sweepTime);
  if (std::fabs(start - sweeps * sweepTime) <= 1e-6 * frameTime) return sweeps * sweepTime;
  return start;
}

namespace {

// The time axis's tick: the round number (1, 2, 2.5 or 5 times a power of
// ten) next above a quarter of the sweep, so that a sweep of 40 s has its
// ticks every 10 s and one of 7992 s every 2000 s.
Real RoundTimeTick(Real span) {
  const Real quarter = span / 4;
  if (!(quarter > 0) || !std::isfinite(quarter)) return quarter;
  const Real decade = std::pow(10.0, std::floor(std::log10(quarter)));
  for (Real step : {1.0, 2.0, 2.5, 5.0, 10.0})
    if (step * decade >= quarter * (1 - 1e-9)) return step * decade;
  return 10 * decade;
}

// The time axis's ticks stand at whole multiples of its tick: the first at or
// after the sweep's start (a sweep begun by a change of speed starts anywhere).
Real FirstTimeTick(Real start, Real tick) {
  if (!(tick > 0) || !std::isfinite(start / tick)) return start;
  return std::ceil(start / tick - 1e-9) * tick;
}

// Scale 7 is the quantity's scale with the sample places turned into the
// seconds of the current sweep; the time axis has ticks at round numbers
// (firstTick the first), the quantity's 4 intervals. Leaves scale 7 current.
void SelectTimeAxisScale(int16_t q, Real& timeTick, Real& firstTick, Real& quantityTick) {
  const Real frameTime = FrameTime();
  const Real start = SweepStart();
  const ScaleRec& s = scales[q];
  scales[timeAxisScale] = ScaleRec{start + s.xMin * frameTime, s.yMin, start + s.xMax * frameTime, s.yMax};
  SelectScale(timeAxisScale);
  const ScaleRec& t = scales[timeAxisScale];
  timeTick = RoundTimeTick(t.xMax - t.xMin);
  firstTick = FirstTimeTick(t.xMin, timeTick);
  quantityTick = (s.yMax - s.yMin) / 4;
}

// The sweep whose times each page's time axes show (NaN: none yet).
Real labelledSweep[2] = {NAN, NAN};

void NoteLabelledSweep(int page) {
  if (page == 0 || page == 1) labelledSweep[page] = SweepStart();
}

// Clears the strip below a time graph that holds its time labels (from 6 pixels
// below the bottom edge) and its caption (centred d below it), as far left and
// right as a label reaches beyond the viewport.
void ClearTimeLabels(int16_t viewport) {
  const ViewportRec& v = viewports[viewport];
  const int reach = 3 * 8 * labelCharSize;
  const int d = GetMaxX() / 30;
  FullScreenViewport();
  SetFillStyle(SolidFill, backgroundColor);
  Bar(v.left - reach, v.bottom + 6, v.right + reach, v.bottom + d + 4 * labelCharSize);
}

// A new sweep's time labels under one time graph, in the frames' colour.
void RelabelTimeAxis(int16_t viewport, int16_t q) {
  ClearTimeLabels(viewport);
  SetColor(frameColor);
  SelectViewport(viewport);
  Real timeTick = 0, firstTick = 0, quantityTick = 0;
  SelectTimeAxisScale(q, timeTick, firstTick, quantityTick);
  DrawXAxisLabels(firstTick, timeTick);
  LabelBelow(scaleUnits[q].xName);
  SelectScale(q);
}

}  // namespace

void LegendAbove(int16_t viewport, int16_t row, std::string_view text) {
  const ViewportRec& v = viewports[viewport];
  FullScreenViewport();
  SetTextStyle(labelFont, HorizDir, labelCharSize);
  SetTextJustify(CenterText, TopText);
  OutTextXY((v.left + v.right) / 2, LegendRowTop(row), text);
  SetTextJustify(LeftText, TopText);
}

PoweredCaption EnergyCaption(int16_t power) {
  // Labels written in thousandths or thousands of microjoules are labels in
  // the next unit down or up.
  static constexpr const char* units[] = {"picojoules", "nanojoules", energyUnit, "millijoules", "joules"};
  if (power % 3 == 0 && power >= -6 && power <= 6) return WithLabelPower(Tr(units[power / 3 + 2]), 0);
  return WithLabelPower(Tr(energyUnit), power);
}

int16_t ShownMassCount() { return std::clamp<int16_t>(massCount, 0, maxMasses); }

int16_t QuantityScale(int16_t curveType) { return curveType >= 1 && curveType <= 3 ? curveType : 1; }

void NumberCaption(std::string_view prefix, Real value, int16_t width, int16_t decimals) {
  constexpr size_t capacity = 80;
  char text[capacity];
  const size_t head = std::min(prefix.size(), capacity);
  std::memcpy(text, prefix.data(), head);
  const std::string number = NumToStr(value, width, decimals);  // short texts need no heap
  const size_t tail = std::min(number.size(), capacity - head);
  std::memcpy(text + head, number.data(), tail);
  OpaqueViewportLabel(labelInside, std::string_view(text, head + tail));
}

void SetUpGraphScreen() {
  SetUpDisplacementRange();
  const Real energyRange = SetUpEnergyRange();
  DefineGraphViewports();
  DefineGraphScales(energyRange);
  SetUpModeGraphs(energyRange);
  SetUpBalanceGraphs(energyRange);
  SetUpResonanceGraph();
  WidenScalesForTheDrive();
  FillAxisTexts();
}

// The screen drawn here is what every page shows once an animation has copied
// it, so both pages' time labels are those of the current sweep.
void DrawGraphScreen() {
  ClearScreen();
  SetColor(frameColor);
  DrawCartoonFrame();
  if (plotType == energyPlot) {
    DrawEnergyFrame();
  } else if (plotType == modesPlot) {
    DrawModeGraphFrames();
  } else if (plotType == resonancePlot) {
    DrawResonanceFrame();
  } else {
    FillViewport(timeGraph1Viewport);
    DrawTimeScaleAxes(TimeGraphScale(1));
    FillViewport(timeGraph2Viewport);
    DrawTimeScaleAxes(TimeGraphScale(2));
    NoteBalanceRanges();
  }
  NoteLabelledSweep(0);
  NoteLabelledSweep(1);
}

// The time axis lies along the bottom edge, the quantity axis along the left.
void DrawTimeScaleAxes(int16_t q) {
  Real timeTick = 0, firstTick = 0, quantityTick = 0;
  SelectTimeAxisScale(q, timeTick, firstTick, quantityTick);
  DrawAxesTickedFrom(scales[timeAxisScale].xMin, scales[q].yMin, firstTick, timeTick, quantityTick);
  SelectScale(q);
  LabelBelow(scaleUnits[q].xName);
  LabelQuantityAxis(q);
}

void RelabelTimeAxesOfNewSweep() {
  const int page = ActivePage();
  if (page != 0 && page != 1) return;
  // The same sweep, worked out again this frame, may differ in its last bits
  // (one begun by a change of speed is a sum of steps): a millionth of a frame
  // time apart is the same sweep, whose labels stand.
  const Real start = SweepStart();
  if (std::fabs(labelledSweep[page] - start) <= 1e-6 * FrameTime()) return;
  RelabelTimeAxis(timeGraph1Viewport, TimeGraphScale(1));
  RelabelTimeAxis(timeGraph2Viewport, TimeGraphScale(2));
  labelledSweep[page] = start;
}

void DrawCartoonAxisLines() {
  SelectScale(cartoonScale);
  DrawAxisLines(0, 0, metreTick, yTick);
}

void DrawEnergyAxisLines() {
  SelectScale(energyScale);
  DrawAxisLines(0, 0, metreTick, energyTick);
}

void DrawTimeGraphAxisLines(int16_t quantity) { DrawTimeScaleAxisLines(QuantityScale(quantity)); }

void DrawTimeScaleAxisLines(int16_t q) {
  Real timeTick = 0, firstTick = 0, quantityTick = 0;
  SelectTimeAxisScale(q, timeTick, firstTick, quantityTick);
  DrawAxisLinesTickedFrom(scales[timeAxisScale].xMin, scales[q].yMin, firstTick, timeTick, quantityTick);
  SelectScale(q);
}

int16_t TimeGraphScale(int16_t graph) {
  if (plotType == balancePlot) return graph == 1 ? balanceScale : residualScale;
  return QuantityScale(graph == 1 ? curveType1 : curveType2);
}

void ClearGraphArea(int16_t viewport, bool withLabelsBelow) {
  const ViewportRec& v = viewports[viewport];
  const int reach = 3 * 8 * labelCharSize;
  const int left = 8 * labelCharSize * 7 + 6;  // the y labels and the caption written upward
  FullScreenViewport();
  SetFillStyle(SolidFill, backgroundColor);
  Bar(v.left - left, v.top - 1, v.right + 1, v.bottom + 1);
  // The y labels stand centred on their ticks: the top and bottom ones reach
  // half a character beyond the viewport.
  Bar(v.left - left, v.top - 4 * labelCharSize - 1, v.left - 1, v.bottom + 4 * labelCharSize + 1);
  // The labels below reach past the sides, where the next graph's caption on
  // the left stands higher up.
  if (withLabelsBelow) Bar(v.left - reach, v.bottom + 2, v.right + reach, v.bottom + GetMaxX() / 30 + 4 * labelCharSize);
}

bool GrowRange(int16_t scale, Real value, bool symmetric, Real& tick) {
  ScaleRec& s = scales[scale];
  const Real size = std::fabs(value);
  if (!std::isfinite(size) || size <= s.yMax) return false;
  Real top = size;
  tick = RoundRangeUp(top);
  s.yMax = top;
  s.yMin = symmetric ? -top : 0;
  return true;
}

void ResetDisplayState() {
  yTick = 0;
  energyTick = 0;
  for (int i = 0; i < axisTextCount; ++i) {
    scaleNames[i] = {};
    scaleUnits[i] = {};
  }
  labelledSweep[0] = labelledSweep[1] = NAN;
  drawingOnPageZero = true;
  stripHeapMark = 0;
  optionsScreen = InputScreen{};
  goPace = GoPaceRecord{};
  ResetTrace();
  ResetStringSound();
  SetPalette(PaletteChoice::standard);
  ForgetStringWords();
}
