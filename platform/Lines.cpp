// One-pixel lines: the current position, Line, LineTo, Rectangle, DrawPoly.
// A line steps along its major axis and rounds the minor coordinate (the
// pixels Bresenham's algorithm picks), but only over the part of the major
// axis that lies inside the clip rectangle, so a line of any length costs at
// most one screen width of steps.
#include <algorithm>

#include "platform/GraphicsState.h"

namespace {

using Wide = __int128;

// Pixels of the line along its major axis a (from a1 to a2) with the minor
// coordinate b starting at b1 and moving db over the whole line; plot(a, b).
template <typename Plot>
void StepLine(int64_t a1, int64_t a2, int64_t b1, int64_t db, int64_t clipLow, int64_t clipHigh, Plot plot) {
  int64_t da = a2 - a1;
  int64_t span = da < 0 ? -da : da;
  int64_t sa = da < 0 ? -1 : 1;
  int64_t minorSpan = db < 0 ? -db : db;
  int64_t sb = db < 0 ? -1 : 1;
  int64_t from = std::max(std::min(a1, a2), clipLow);
  int64_t to = std::min(std::max(a1, a2), clipHigh);
  if (minorSpan == 0) {  // along an axis: no rounding to do
    for (int64_t a = from; a <= to; ++a) plot(a, b1);
    return;
  }
  // round(t * minorSpan / span), halves up; in 128 bits only for lines far longer
  // than any screen, whose products would overflow 64 bits.
  constexpr int64_t narrow = int64_t{1} << 30;
  if (span < narrow && minorSpan < narrow) {
    for (int64_t a = from; a <= to; ++a) {
      const int64_t t = (a - a1) * sa;
      plot(a, b1 + sb * ((2 * t * minorSpan + span) / (2 * span)));
    }
    return;
  }
  for (int64_t a = from; a <= to; ++a) {
    Wide t = static_cast<Wide>((a - a1) * sa);
    Wide offset = (2 * t * minorSpan + span) / (2 * static_cast<Wide>(span));
    plot(a, b1 + sb * static_cast<int64_t>(offset));
  }
}

}  // namespace

void DrawLineAbsolute(uint8_t* page, int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint8_t c) {
  int64_t dx = x2 - x1;
  int64_t dy = y2 - y1;
  if (dx == 0 && dy == 0) {
    PlotClipped(page, x1, y1, c);
    return;
  }
  if (dy == 0) {  // a horizontal line is one run of a row
    FillSpan(page, y1, x1, x2, c);
    return;
  }
  const ClipRect& r = graphics.clip;
  if ((dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy)) {
    StepLine(x1, x2, y1, dy, r.x1, r.x2, [&](int64_t x, int64_t y) { PlotClipped(page, x, y, c); });
  } else {
    StepLine(y1, y2, x1, dx, r.y1, r.y2, [&](int64_t y, int64_t x) { PlotClipped(page, x, y, c); });
  }
}

void FillSpan(uint8_t* page, int64_t y, int64_t x1, int64_t x2, uint8_t c) {
  const ClipRect& r = graphics.clip;
  if (y < r.y1 || y > r.y2) return;
  int64_t from = std::max(std::min(x1, x2), r.x1);
  int64_t to = std::min(std::max(x1, x2), r.x2);
  if (from > to) return;
  std::fill(page + y * screenWidth + from, page + y * screenWidth + to + 1, c);
  MarkRowWritten(page, y);
  if (textRecording != nullptr) NoteTextPixels(page, y * screenWidth + from, to - from + 1);
}

void MoveTo(int x, int y) {
  graphics.curX = x;
  graphics.curY = y;
}

void LineTo(int x, int y) {
  Line(graphics.curX, graphics.curY, x, y);
  MoveTo(x, y);
}

void Line(int x1, int y1, int x2, int y2) {
  DrawLineAbsolute(DrawingPage(), AbsX(x1), AbsY(y1), AbsX(x2), AbsY(y2), graphics.color);
}

void Rectangle(int x1, int y1, int x2, int y2) {
  uint8_t* page = DrawingPage();
  int64_t l = AbsX(x1), t = AbsY(y1), r = AbsX(x2), b = AbsY(y2);
  uint8_t c = graphics.color;
  DrawLineAbsolute(page, l, t, r, t, c);
  DrawLineAbsolute(page, r, t, r, b, c);
  DrawLineAbsolute(page, r, b, l, b, c);
  DrawLineAbsolute(page, l, b, l, t, c);
}

// The outline is always closed: the last point is joined to the first (a
// repeated first point just adds a line of length zero).
void DrawPoly(int numPoints, const PointType* points) {
  if (numPoints <= 0 || points == nullptr) return;
  uint8_t* page = DrawingPage();
  for (int i = 0; i < numPoints; ++i) {
    const PointType& a = points[i];
    const PointType& b = points[(i + 1) % numPoints];
    DrawLineAbsolute(page, AbsX(a.x), AbsY(a.y), AbsX(b.x), AbsY(b.y), graphics.color);
  }
}
