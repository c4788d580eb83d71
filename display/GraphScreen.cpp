// The graph screen: its viewports and scales, the world ranges that follow from
// the string data, the tick steps, the axis texts, and the static frame drawn at
// the start of every animation.
//
//   viewport 1, 2  time graphs (plot type 2), side by side
//   viewport 5     the string cartoon, along the bottom
//   viewport 6     the energy bars (plot type 1), over the width of 1 and 2
#include "display/GraphScreen.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "display/Animation.h"
#include "display/DriveRanges.h"
#include "display/OptionsScreen.h"
#include "model/ModelState.h"
#include "platform/Graphics.h"
#include "toolkit/Plotting.h"
#include "toolkit/Screen.h"
#include "toolkit/Viewports.h"

Real yTick = 0;
Real energyTick = 0;
AxisTexts scaleNames[7];
AxisTexts scaleUnits[7];

namespace {

// The ranges of the data screen's template data (amplitude 1.5 mm, 0.2 kg, 2 s),
// taken when the entered data give no usable range.
constexpr Real templateDisplacementRange = 2.0;  // mm
constexpr Real templateDisplacementStep = 0.5;   // yTick is twice the step
constexpr Real templateEnergyRange = 0.1;        // microjoule
constexpr Real templateEnergyTick = 0.02;

constexpr Real sampleCount = 200;    // sample places 0..200 across a time graph
constexpr Real stringLength = 20.0;  // m
constexpr int16_t frameColor = 7;

bool UsableLimit(Real v) { return std::isfinite(v) && v > 0; }

Real Log10(Real v) { return std::log(v) / std::log(10.0); }
Real Pow10(Real v) { return std::exp(v * std::log(10.0)); }

// The mass of point 1 and of point N: for N >= 2 the left-half and the right-half mass.
Real FirstMass() { return masses[1]; }
Real LastMass() { return masses[std::max<int16_t>(ShownMassCount(), 1)]; }

// The cartoon's range follows the pulse amplitude (mm); a pulse running from
// heavier into lighter masses grows as it crosses, so the range is widened by the
// square root of the mass ratio to hold it.
void SetUpDisplacementRange() {
  Real a = 1000 * std::fabs(pulseAmplitude);
  if (LastMass() < FirstMass() && LastMass() > 0) a *= std::sqrt(FirstMass() / LastMass());
  Real step = UsableLimit(a) ? RoundRangeUp(a) : 0;
  if (!UsableLimit(a) || !UsableLimit(step)) {
    a = templateDisplacementRange;
    step = templateDisplacementStep;
  }
  graphYMax = a;
  graphYMin = -a;
  yTick = 2 * step;
}

// The energy range is the kinetic energy of a point of the first mass moving at
// amplitude / duration, in microjoule, widened by the square root of the mass ratio
// when the right half is heavier.
Real SetUpEnergyRange() {
  const Real speed = 1000 * pulseAmplitude / pulseDuration;
  Real e = 0.5 * FirstMass() * speed * speed;
  if (LastMass() > FirstMass() && FirstMass() > 0) e *= std::sqrt(LastMass() / FirstMass());
  Real tick = UsableLimit(e) ? RoundRangeUp(e) : 0;
  if (!UsableLimit(e) || !UsableLimit(tick)) {
    e = templateEnergyRange;
    tick = templateEnergyTick;
  }
  energyTick = tick;
  return e;
}

void DefineGraphViewports() {
  DefineViewport(timeGraph1Viewport, 0.10, 0.45, 0.50, 0.90);
  DefineViewport(timeGraph2Viewport, 0.55, 0.90, 0.50, 0.90);
  DefineViewport(cartoonViewport, 0.10, 0.95, 0.10, 0.40);
  DefineViewport(energyViewport, 0.10, 0.95, 0.50, 0.90);
}

// The vy and ay graphs span the numerical value of the spacing; a string not yet
// derived has none, and a unit range keeps those scales defined.
void DefineGraphScales(Real energyRange) {
  const Real rateRange = UsableLimit(spacing) ? spacing : 1.0;
  DefineScale(1, 0, sampleCount, graphYMin, graphYMax);
  DefineScale(2, 0, sampleCount, -rateRange, rateRange);
  DefineScale(3, 0, sampleCount, -rateRange, rateRange);
  DefineScale(cartoonScale, 0, stringLength, graphYMin, graphYMax);
  DefineScale(energyScale, 0, stringLength, 0, energyRange);
}

void FillAxisTexts() {
  scaleNames[1] = {"time", "y"};
  scaleNames[2] = {"time", "vy"};
  scaleNames[3] = {"time", "ay"};
  scaleNames[4] = {};
  scaleNames[5] = {"x", "y"};
  scaleNames[6] = {"x", "energy"};
  scaleUnits[1] = {"s", "y (mm)"};
  scaleUnits[2] = {"s", "vy (mm/s)"};
  scaleUnits[3] = {"s", "ay (mm/s/s)"};
  scaleUnits[4] = {};
  scaleUnits[5] = {"m", "mm"};
  scaleUnits[6] = {"m", "microjoule"};
}

constexpr Real metreTick = 2.0;  // ticks along the string every 2 m

void DrawCartoonFrame() {
  FillViewport(cartoonViewport);
  SelectScale(cartoonScale);
  DrawAxes(0, 0, metreTick, yTick);  // the string's rest line through the middle
  ViewportLabel(labelLeft, "y (mm)");
  ViewportLabel(labelBelow, "x (m)");
}

void DrawEnergyFrame() {
  FillViewport(energyViewport);
  SelectScale(energyScale);
  DrawAxes(0, 0, metreTick, energyTick);
  ViewportLabel(labelBelow, "metres");
  ViewportLabel(labelLeft, "microjoules");
}

// Scale 7 is the quantity's scale with the sample places turned into seconds (a
// sample every displayEvery steps of dt); the time axis has 4 intervals, the vy
// axis the cartoon's tick, the others 4 intervals too. Leaves scale 7 current.
void SelectTimeAxisScale(int16_t q, Real& timeTick, Real& quantityTick) {
  const Real frameTime = dt * displayEvery;
  const ScaleRec& s = scales[q];
  scales[timeAxisScale] = ScaleRec{s.xMin * frameTime, s.yMin, s.xMax * frameTime, s.yMax};
  SelectScale(timeAxisScale);
  const ScaleRec& t = scales[timeAxisScale];
  timeTick = (t.xMax - t.xMin) / 4;
  quantityTick = q == 2 ? yTick : (s.yMax - s.yMin) / 4;
}

}  // namespace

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
  ViewportLabel(labelInside, std::string_view(text, head + tail));
}

void SetUpGraphScreen() {
  SetUpDisplacementRange();
  const Real energyRange = SetUpEnergyRange();
  DefineGraphViewports();
  DefineGraphScales(energyRange);
  WidenScalesForTheDrive();
  FillAxisTexts();
}

// Rounds up to 2, 5 or 10 times a power of ten: f is the part of the decimal
// logarithm above the power n, compared with log 2 and log 5.
Real RoundRangeUp(Real& limit) {
  if (!UsableLimit(limit)) {  // no range to round: the range 1 with its step
    limit = 1.0;
    return 0.2;
  }
  const Real l = Log10(limit);
  Real n = std::trunc(l);
  Real f = 0;
  if (l > 0) {
    f = l - n;
  } else {
    f = l + std::fabs(n) + 1;
    n = n - 1;
  }
  if (f < Log10(2.0)) {
    limit = 2 * Pow10(n);
    return limit / 4;
  }
  if (f < Log10(5.0)) {
    limit = 5 * Pow10(n);
    return limit / 5;
  }
  limit = Pow10(n + 1);
  return limit / 5;
}

void DrawGraphScreen() {
  ClearScreen();
  SetColor(frameColor);
  DrawCartoonFrame();
  if (plotType == 1) {
    DrawEnergyFrame();
  } else {
    FillViewport(timeGraph1Viewport);
    DrawTimeGraphAxes(curveType1);
    FillViewport(timeGraph2Viewport);
    DrawTimeGraphAxes(curveType2);
  }
}

// The time axis lies along the bottom edge, the quantity axis along the left.
void DrawTimeGraphAxes(int16_t quantity) {
  const int16_t q = QuantityScale(quantity);
  Real timeTick = 0, quantityTick = 0;
  SelectTimeAxisScale(q, timeTick, quantityTick);
  DrawAxes(0, scales[q].yMin, timeTick, quantityTick);
  SelectScale(q);
  ViewportLabel(labelBelow, scaleUnits[q].xName);
  ViewportLabel(labelLeft, scaleUnits[q].yName);
}

void DrawCartoonAxisLines() {
  SelectScale(cartoonScale);
  DrawAxisLines(0, 0, metreTick, yTick);
}

void DrawEnergyAxisLines() {
  SelectScale(energyScale);
  DrawAxisLines(0, 0, metreTick, energyTick);
}

void DrawTimeGraphAxisLines(int16_t quantity) {
  const int16_t q = QuantityScale(quantity);
  Real timeTick = 0, quantityTick = 0;
  SelectTimeAxisScale(q, timeTick, quantityTick);
  DrawAxisLines(0, scales[q].yMin, timeTick, quantityTick);
  SelectScale(q);
}

void ResetDisplayState() {
  yTick = 0;
  energyTick = 0;
  for (int i = 0; i < 7; ++i) {
    scaleNames[i] = {};
    scaleUnits[i] = {};
  }
  drawingOnPageZero = true;
  stripHeapMark = 0;
  optionsScreen = InputScreen{};
}
