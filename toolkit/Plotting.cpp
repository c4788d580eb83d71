// World lines, axes with ticks and numeric labels, curves, autoscaling to powers
// of ten, and captions around a viewport.
#include "toolkit/Plotting.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <string>

#include "platform/Graphics.h"
#include "platform/TextEncoding.h"
#include "toolkit/Screen.h"
#include "toolkit/Viewports.h"

namespace {

constexpr int maxTicks = 100;
// A tick loop that starts inside its scale takes at most about maxTicks passes;
// this bound only stops a loop whose crossing point lies far outside the scale, or
// whose step is lost in the rounding of large values.
constexpr int maxTickPasses = 1000;
// Enough tenfold steps to cross the whole range of a Real.
constexpr int maxDecadeSteps = 400;
constexpr size_t tickLabelLimit = 5;
constexpr size_t captionLimit = 80;
// A label's power of ten is a multiple of 3 (a thousand, a millionth ...);
// 110 steps of 3 either way pass the whole range of a Real.
constexpr int maxPowerSteps = 110;
// Decimals beyond those of the tick size's own decade that a label may take to
// write its tick exactly (a tick of 2.5 needs one more than a tick of 2).
constexpr int16_t maxExtraDecimals = 3;

bool Finite(Real v) { return std::isfinite(v); }

// The graphics viewport on the current viewport's rectangle.
void UseCurrentViewport(bool clip) {
  if (currentViewport < 0 || currentViewport >= tableSize) return;
  const ViewportRec& v = viewports[currentViewport];
  SetViewPort(v.left, v.top, v.right, v.bottom, clip);
}

const ScaleRec& CurrentScaleRec() {
  static const ScaleRec none{};
  if (currentScale < 0 || currentScale >= tableSize) return none;
  return scales[currentScale];
}

bool AxisUsable(Real lo, Real hi, Real tic) {
  Real span = hi - lo;
  if (!Finite(lo) || !Finite(hi) || !Finite(span) || span == 0) return false;
  if (!Finite(tic) || tic == 0) return false;
  return !(span / tic > maxTicks);
}

void DrawXLabel(const ScaleRec& s, Real x, Real tic) {
  UseCurrentViewport(false);
  int16_t px = 0, py = 0;
  WorldToPixel(x, s.yMin, px, py);
  // The number itself (without the blanks that right-align it in its width)
  // centred under the tick, 6 pixels below the bottom edge.
  const std::string label = TickLabel(x, tic, xLabelFormat, false);
  const size_t first = std::min(label.find_first_not_of(' '), label.size());
  SetTextJustify(CenterText, TopText);
  OutTextXY(px, py + 6, std::string_view(label).substr(first));
  SetTextJustify(LeftText, TopText);
}

void DrawYLabel(const ScaleRec& s, Real y, Real tic) {
  UseCurrentViewport(false);
  int16_t px = 0, py = 0;
  WorldToPixel(s.xMin, y, px, py);
  // Ending 5 pixels left of the left edge, centred on the tick.
  SetTextJustify(RightText, CenterText);
  OutTextXY(px - 5, py, TickLabel(y, tic, yLabelFormat, true));
  SetTextJustify(LeftText, TopText);
}

// Ticks rising from the bottom edge and hanging from the top edge, t tall.
void XTicks(const ScaleRec& s, Real x, Real t) {
  WorldLine(x, s.yMin, x, s.yMin + t);
  WorldLine(x, s.yMax, x, s.yMax - t);
}

// Ticks reaching inward from the left and right edges, t long.
void YTicks(const ScaleRec& s, Real y, Real t) {
  WorldLine(s.xMin, y, s.xMin + t, y);
  WorldLine(s.xMax, y, s.xMax - t, y);
}

// Ticks stand at whole multiples of the tick size from the crossing point, reached
// by repeated addition, up to and including xMax, then down to xMin. Without
// labels only the tick marks are drawn.
void DrawXTicks(const ScaleRec& s, Real xCross, Real xTic, bool labels) {
  Real t = (s.yMax - s.yMin) * 0.02;
  Real x = xCross;
  for (int pass = 0; x <= s.xMax && pass < maxTickPasses; ++pass) {
    WorldLine(x, s.yMin, x, s.yMin + t);
    if (labels) DrawXLabel(s, x, xTic);
    WorldLine(x, s.yMax, x, s.yMax - t);
    x = x + xTic;
  }
  x = xCross;
  for (int pass = 0; x >= s.xMin && pass < maxTickPasses; ++pass) {
    XTicks(s, x, t);
    if (labels) DrawXLabel(s, x, xTic);
    x = x - xTic;
  }
}

// As the x ticks, except that going up the loop stops one tick below yMax.
void DrawYTicks(const ScaleRec& s, Real yCross, Real yTic, bool labels) {
  Real t = (s.xMax - s.xMin) * 0.02;
  Real y = yCross;
  for (int pass = 0; y <= s.yMax - yTic && pass < maxTickPasses; ++pass) {
    WorldLine(s.xMin, y, s.xMin + t, y);
    if (labels) DrawYLabel(s, y, yTic);
    WorldLine(s.xMax, y, s.xMax - t, y);
    y = y + yTic;
  }
  y = yCross;
  for (int pass = 0; y >= s.yMin && pass < maxTickPasses; ++pass) {
    YTicks(s, y, t);
    if (labels) DrawYLabel(s, y, yTic);
    y = y - yTic;
  }
}

// The x labels alone, at the places of DrawXTicks.
void DrawXLabels(const ScaleRec& s, Real xCross, Real xTic) {
  Real x = xCross;
  for (int pass = 0; x <= s.xMax && pass < maxTickPasses; ++pass) {
    DrawXLabel(s, x, xTic);
    x = x + xTic;
  }
  x = xCross;
  for (int pass = 0; x >= s.xMin && pass < maxTickPasses; ++pass) {
    DrawXLabel(s, x, xTic);
    x = x - xTic;
  }
}

bool AxesUsable(const ScaleRec& s, Real xTic, Real yTic) {
  return AxisUsable(s.xMin, s.xMax, xTic) && AxisUsable(s.yMin, s.yMax, yTic);
}

// A tick divided by a power of ten may land a rounding below or above the
// table's bounds (1e-6 / 10^-6 is 0.9999999999999999): it counts as on them.
constexpr Real boundSlack = 1e-9;

// The decimals of the tick-size table: whole numbers from a tick of 1 up, one
// decimal from 0.1, two from 0.01, three from 0.001; below, as many as reach the
// tick's first digit.
int16_t TableDecimals(Real tic) {
  tic *= 1 + boundSlack;
  if (tic >= 1) return 0;
  if (tic >= 0.1) return 1;
  if (tic >= 0.01) return 2;
  if (tic >= 0.001) return 3;
  return static_cast<int16_t>(std::min<Real>(std::ceil(-std::log10(tic)), 400));
}

// The width the table right-aligns a label in: 4 characters above a tick of 10,
// else 3 for an x label and 4 for a y label.
int16_t TableWidth(Real tic, bool yAxis) { return (tic > 10 * (1 + boundSlack) || yAxis) ? 4 : 3; }

Real PowerOfTen(int power) { return std::pow(10.0, power); }

// Whether v, written with `decimals` decimals, takes at most `limit` characters.
// Numbers that cannot fit are turned away before they are written, so that no
// long text is ever formed.
bool FitsIn(Real v, int16_t decimals, int limit) {
  if (!Finite(v) || std::fabs(v) >= PowerOfTen(limit)) return false;
  if (decimals > 0 && decimals + 2 > limit) return false;  // "0." and the decimals
  return NumToStr(v, 0, decimals).size() <= static_cast<size_t>(limit);
}

// Whether v is a whole number of units of the last decimal.
bool Exact(Real v, int16_t decimals) {
  const Real units = v * PowerOfTen(decimals);
  return std::fabs(units - std::round(units)) <= 1e-6 * std::max<Real>(1, std::fabs(units));
}

// One axis as DrawAxes labels it: ticks `tic` apart from `cross`, up to hi (for
// a y axis one tick below it), then down to lo; labels of at most `limit`
// characters.
struct AxisSpan {
  Real lo, hi, cross, tic;
  bool yAxis;
  int limit;
};

// Whether the label of every tick within [lo, hi] fits, divided by 10^power and
// written with `decimals` decimals.
bool LabelsFit(const AxisSpan& axis, int power, int16_t decimals) {
  const Real unit = PowerOfTen(power);
  const Real top = axis.yAxis ? axis.hi - axis.tic : axis.hi;
  Real v = axis.cross;
  for (int pass = 0; v <= top && pass < maxTickPasses; ++pass) {
    if (v >= axis.lo && !FitsIn(v / unit, decimals, axis.limit)) return false;
    v = v + axis.tic;
  }
  v = axis.cross;
  for (int pass = 0; v >= axis.lo && pass < maxTickPasses; ++pass) {
    if (v <= axis.hi && !FitsIn(v / unit, decimals, axis.limit)) return false;
    v = v - axis.tic;
  }
  return true;
}

// The decimals with which the labels of an axis fit at a power of ten, -1 when
// none do. Resolving: the fewest from the table's own on that write the tick and
// the crossing point exactly, else the most that fit. Otherwise (labels of large
// values on a fine axis) the most that fit below the table's: rounded values.
int16_t FittingDecimals(const AxisSpan& axis, int power, bool resolving) {
  const Real unit = PowerOfTen(power);
  const Real scaledTic = axis.tic / unit;
  if (!Finite(scaledTic) || scaledTic == 0) return -1;
  const int16_t fewest = TableDecimals(scaledTic);
  const int16_t first = resolving ? fewest : int16_t{0};
  const int16_t last = resolving ? static_cast<int16_t>(fewest + maxExtraDecimals) : static_cast<int16_t>(fewest - 1);
  int16_t fitting = -1;
  for (int16_t d = first; d <= last; ++d) {
    if (!LabelsFit(axis, power, d)) continue;
    if (resolving && Exact(scaledTic, d) && Exact(axis.cross / unit, d)) return d;
    fitting = d;
  }
  return fitting;
}

bool TryPower(const AxisSpan& axis, int power, bool resolving, LabelFormat& format) {
  const int16_t decimals = FittingDecimals(axis, power, resolving);
  if (decimals < 0) return false;
  format = LabelFormat{static_cast<int16_t>(power), decimals};
  return true;
}

// The power of ten at which the labels fit: none if they fit as they are; else
// the one that brings the tick to 1 .. 1000 (ticks of 10000 in thousands, of
// 0.02 in thousandths), then its neighbours outward.
bool FindLabelFormat(const AxisSpan& axis, bool resolving, LabelFormat& format) {
  if (TryPower(axis, 0, resolving, format)) return true;
  const int natural = 3 * static_cast<int>(std::floor(std::log10(axis.tic) / 3));
  for (int step = 0; step <= maxPowerSteps; ++step) {
    if (TryPower(axis, natural + 3 * step, resolving, format)) return true;
    if (step > 0 && TryPower(axis, natural - 3 * step, resolving, format)) return true;
  }
  return false;
}

// The x ticks stand at xFirst and whole ticks from it, the vertical axis at xCross.
void DrawLinesAndTicks(const ScaleRec& s, Real xCross, Real yCross, Real xFirst, Real xTic, Real yTic,
                       bool labels) {
  WorldLine(xCross, s.yMin, xCross, s.yMax);
  WorldLine(s.xMin, yCross, s.xMax, yCross);
  if (xTic > 0) DrawXTicks(s, xFirst, xTic, labels);
  if (yTic > 0) DrawYTicks(s, yCross, yTic, labels);
}

// The power of ten f for which the range measured in f lies between 1 and 10;
// 1 for a range of 0.
Real Decade(Real range) {
  Real r = range;
  Real f = 1;
  for (int i = 0; r > 10 && i < maxDecadeSteps; ++i) {
    r = r / 10;
    f = f * 10;
  }
  for (int i = 0; r < 1 && r != 0 && i < maxDecadeSteps; ++i) {
    r = r * 10;
    f = f / 10;
  }
  return f;
}

// Floor and ceiling built on truncation toward zero.
Real FloorFromInt(Real a) {
  Real i = std::trunc(a);
  return (i == a || a > 0) ? i : i - 1;
}

Real CeilFromInt(Real b) {
  Real i = std::trunc(b);
  return (i == b || b < 0) ? i : i + 1;
}

// Rounds [lo, hi] outward to multiples of f; widens a range that is still empty.
void RoundOutward(Real& lo, Real& hi, Real f) {
  lo = f * FloorFromInt(lo / f);
  hi = f * CeilFromInt(hi / f);
  if (std::fabs(hi - lo) < 1.0E-6) {
    hi = hi + 1;
    lo = lo - 1;
  }
}

// The axes cross at 0 when the range holds it, else at its low end.
Real CrossingPoint(Real lo, Real hi) { return (lo <= 0 && 0 <= hi) ? 0 : lo; }

}  // namespace

LabelFormat xLabelFormat;
LabelFormat yLabelFormat;

int YLabelLimit() {
  // The caption on the left is centred 2 d left of the viewport, d = GetMaxX div
  // 30; a y label ends 5 pixels left of it. Labels take the whole characters that
  // leave a column free between them and the caption.
  const int cell = 8 * labelCharSize;
  const int d = GetMaxX() / 30;
  return std::clamp((2 * d - cell / 2 - 4) / cell, 1, static_cast<int>(tickLabelLimit));
}

LabelFormat ChooseLabelFormat(Real lo, Real hi, Real cross, Real tic, bool yAxis) {
  constexpr int16_t mostDecimals = 3;
  LabelFormat format;
  if (!Finite(lo) || !Finite(hi) || !Finite(cross) || !Finite(tic) || !(tic > 0)) return format;
  const AxisSpan axis{lo, hi, cross, tic, yAxis, yAxis ? YLabelLimit() : static_cast<int>(tickLabelLimit)};
  if (FindLabelFormat(axis, true, format) || FindLabelFormat(axis, false, format)) return format;
  // Nothing fits (no axis of the program comes here): the table's own form.
  return LabelFormat{0, std::min(TableDecimals(tic), mostDecimals)};
}

std::string TickLabel(Real value, Real tic, const LabelFormat& format, bool yAxis) {
  const Real unit = PowerOfTen(format.power);
  std::string text = NumToStr(value / unit, TableWidth(tic / unit, yAxis), format.decimals);
  return text.substr(0, std::min(text.size(), tickLabelLimit));
}

PoweredCaption WithLabelPower(std::string_view caption, int16_t power) {
  PoweredCaption out{};
  const int length = static_cast<int>(std::min<size_t>(caption.size(), 40));
  if (power == 0) {
    std::snprintf(out.text, sizeof out.text, "%.*s", length, caption.data());
  } else if (power == 3 || power == -3) {
    std::snprintf(out.text, sizeof out.text, "%.*s x %s", length, caption.data(), power == 3 ? "1000" : "0.001");
  } else {
    std::snprintf(out.text, sizeof out.text, "%.*s x 1e%d", length, caption.data(), static_cast<int>(power));
  }
  return out;
}

void WorldLine(Real x1, Real y1, Real x2, Real y2) {
  int16_t px1 = 0, py1 = 0, px2 = 0, py2 = 0;
  WorldToPixel(x1, y1, px1, py1);
  WorldToPixel(x2, y2, px2, py2);
  Line(px1, py1, px2, py2);
}

void DrawAxes(Real xCross, Real yCross, Real xTic, Real yTic) { DrawAxesTickedFrom(xCross, yCross, xCross, xTic, yTic); }

void DrawAxesTickedFrom(Real xCross, Real yCross, Real xFirst, Real xTic, Real yTic) {
  SetTextStyle(labelFont, HorizDir, labelCharSize);
  const ScaleRec s = CurrentScaleRec();
  if (!AxesUsable(s, xTic, yTic)) {
    ShowMessage("Error in ticSize or Scale Selection");
    WaitKey();
    return;
  }
  xLabelFormat = ChooseLabelFormat(s.xMin, s.xMax, xFirst, xTic, false);
  yLabelFormat = ChooseLabelFormat(s.yMin, s.yMax, yCross, yTic, true);
  DrawLinesAndTicks(s, xCross, yCross, xFirst, xTic, yTic, true);
}

void DrawXAxisLabels(Real xCross, Real xTic) {
  SetTextStyle(labelFont, HorizDir, labelCharSize);
  const ScaleRec s = CurrentScaleRec();
  if (!AxisUsable(s.xMin, s.xMax, xTic) || !(xTic > 0)) return;
  xLabelFormat = ChooseLabelFormat(s.xMin, s.xMax, xCross, xTic, false);
  DrawXLabels(s, xCross, xTic);
}

void DrawAxisLines(Real xCross, Real yCross, Real xTic, Real yTic) {
  DrawAxisLinesTickedFrom(xCross, yCross, xCross, xTic, yTic);
}

void DrawAxisLinesTickedFrom(Real xCross, Real yCross, Real xFirst, Real xTic, Real yTic) {
  const ScaleRec s = CurrentScaleRec();
  if (AxesUsable(s, xTic, yTic)) DrawLinesAndTicks(s, xCross, yCross, xFirst, xTic, yTic, false);
}

void PlotCurve(const RealArray& x, const RealArray& y, int16_t n) {
  UseCurrentViewport(true);
  if (currentScale == 0) AutoScale(0, x, y, n);
  int16_t px = 0, py = 0;
  WorldToPixel(x[1], y[1], px, py);
  MoveTo(px, py);
  int last = std::min<int>(n, realArrayLast);
  for (int i = 2; i <= last; ++i) {
    WorldToPixel(x[i], y[i], px, py);
    LineTo(px, py);
  }
}

void AutoScale(int16_t sNum, const RealArray& x, const RealArray& y, int16_t n) {
  Real xLo = x[1], xHi = x[1], yLo = y[1], yHi = y[1];
  int last = std::min<int>(n, realArrayLast);
  for (int i = 2; i <= last; ++i) {
    xLo = std::min(xLo, x[i]);
    xHi = std::max(xHi, x[i]);
    yLo = std::min(yLo, y[i]);
    yHi = std::max(yHi, y[i]);
  }
  Real f = Decade(xHi - xLo);
  Real g = Decade(yHi - yLo);
  RoundOutward(xLo, xHi, f);
  RoundOutward(yLo, yHi, g);
  DefineScale(sNum, xLo, xHi, yLo, yHi);
  DrawAxes(CrossingPoint(xLo, xHi), CrossingPoint(yLo, yHi), f, g);
}

namespace {

// The label drawn at its place around the current viewport; on a cleared box
// of the viewport's fill colour when opaque, so that a curve under it cannot
// cross its letters.
void DrawViewportLabel(LabelPosition position, std::string_view text, bool opaque) {
  if (position > labelInside) return;
  if (currentViewport < 0 || currentViewport >= tableSize) return;
  text = text.substr(0, std::min(text.size(), captionLimit));
  const ViewportRec& v = viewports[currentViewport];
  int w = v.right - v.left;
  int h = v.bottom - v.top;
  int d = GetMaxX() / 30;
  UseCurrentViewport(false);
  SetTextJustify(CenterText, CenterText);
  struct Place {
    int direction, x, y;
  };
  const Place places[5] = {
      {VertDir, -2 * d, h / 2}, {VertDir, w + d, h / 2}, {HorizDir, w / 2, -d},
      {HorizDir, w / 2, h + d}, {HorizDir, w / 2, d},
  };
  const Place& p = places[position];
  if (opaque) {
    // The text's box as the centring justification places it, one pixel round.
    const int cell = 8 * labelCharSize;
    const int length = cell * static_cast<int>(GlyphCount(text));
    const int along = p.direction == VertDir ? p.y : p.x;
    const int across = p.direction == VertDir ? p.x : p.y;
    const int first = along - length / 2 - 1, last = along - length / 2 + length;
    const int low = across - cell / 2 - 1, high = across - cell / 2 + cell;
    SetFillStyle(SolidFill, viewportFillColor);
    if (p.direction == VertDir) Bar(low, first, high, last);
    else Bar(first, low, last, high);
  }
  SetTextStyle(labelFont, p.direction, labelCharSize);
  OutTextXY(p.x, p.y, text);
  SetTextJustify(LeftText, TopText);
  SetTextStyle(labelFont, HorizDir, labelCharSize);
}

}  // namespace

void ViewportLabel(LabelPosition position, std::string_view text) { DrawViewportLabel(position, text, false); }

void OpaqueViewportLabel(LabelPosition position, std::string_view text) { DrawViewportLabel(position, text, true); }
