// World lines, axes with ticks and numeric labels, curves, autoscaling to powers
// of ten, and captions around a viewport.
#include "toolkit/Plotting.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Graphics.h"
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
  // Centred under the tick, 6 pixels below the bottom edge.
  SetTextJustify(CenterText, TopText);
  OutTextXY(px, py + 6, TickLabel(x, tic, false));
  SetTextJustify(LeftText, TopText);
}

void DrawYLabel(const ScaleRec& s, Real y, Real tic) {
  UseCurrentViewport(false);
  int16_t px = 0, py = 0;
  WorldToPixel(s.xMin, y, px, py);
  // Ending 5 pixels left of the left edge, centred on the tick.
  SetTextJustify(RightText, CenterText);
  OutTextXY(px - 5, py, TickLabel(y, tic, true));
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

bool AxesUsable(const ScaleRec& s, Real xTic, Real yTic) {
  return AxisUsable(s.xMin, s.xMax, xTic) && AxisUsable(s.yMin, s.yMax, yTic);
}

void DrawLinesAndTicks(const ScaleRec& s, Real xCross, Real yCross, Real xTic, Real yTic, bool labels) {
  WorldLine(xCross, s.yMin, xCross, s.yMax);
  WorldLine(s.xMin, yCross, s.xMax, yCross);
  if (xTic > 0) DrawXTicks(s, xCross, xTic, labels);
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

std::string TickLabel(Real value, Real tic, bool yAxis) {
  int16_t width = yAxis ? 4 : 3;
  int16_t decimals = 3;
  if (tic > 10) {
    width = 4;
    decimals = 0;
  } else if (tic >= 1) {
    decimals = 0;
  } else if (tic >= 0.1) {
    decimals = 1;
  } else if (tic >= 0.01) {
    decimals = 2;
  }
  std::string text = NumToStr(value, width, decimals);
  return text.substr(0, std::min(text.size(), tickLabelLimit));
}

void WorldLine(Real x1, Real y1, Real x2, Real y2) {
  int16_t px1 = 0, py1 = 0, px2 = 0, py2 = 0;
  WorldToPixel(x1, y1, px1, py1);
  WorldToPixel(x2, y2, px2, py2);
  Line(px1, py1, px2, py2);
}

void DrawAxes(Real xCross, Real yCross, Real xTic, Real yTic) {
  SetTextStyle(labelFont, HorizDir, labelCharSize);
  const ScaleRec s = CurrentScaleRec();
  if (!AxesUsable(s, xTic, yTic)) {
    ShowMessage("Error in ticSize or Scale Selection");
    WaitKey();
    return;
  }
  DrawLinesAndTicks(s, xCross, yCross, xTic, yTic, true);
}

void DrawAxisLines(Real xCross, Real yCross, Real xTic, Real yTic) {
  const ScaleRec s = CurrentScaleRec();
  if (AxesUsable(s, xTic, yTic)) DrawLinesAndTicks(s, xCross, yCross, xTic, yTic, false);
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

void ViewportLabel(LabelPosition position, std::string_view text) {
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
  SetTextStyle(labelFont, p.direction, labelCharSize);
  OutTextXY(p.x, p.y, text);
  SetTextJustify(LeftText, TopText);
  SetTextStyle(labelFont, HorizDir, labelCharSize);
}
