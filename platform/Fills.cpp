// Filled shapes: Bar, Bar3D, FillPoly, FillEllipse. Fills use the fill colour,
// outlines the drawing colour; every row is clipped before it is walked.
#include <algorithm>
#include <cmath>

#include "platform/GraphicsState.h"
#include "platform/Numeric.h"

namespace {

constexpr int maxPolyCrossings = 1024;

void FillRectAbsolute(uint8_t* page, int64_t l, int64_t t, int64_t r, int64_t b, uint8_t c) {
  int64_t top = std::max(std::min(t, b), graphics.clip.y1);
  int64_t bottom = std::min(std::max(t, b), graphics.clip.y2);
  for (int64_t y = top; y <= bottom; ++y) FillSpan(page, y, l, r, c);
}

// A Real column clamped to just outside the clip rectangle, as an integer.
int64_t ClampedColumn(Real x) {
  Real low = static_cast<Real>(graphics.clip.x1 - 1);
  Real high = static_cast<Real>(graphics.clip.x2 + 1);
  return TruncToInt(std::clamp(x, low, high));
}

// The x where the edge a-b crosses row y, when it does (half-open in y, so a
// vertex shared by two edges counts once and horizontal edges never).
bool EdgeCrossing(const PointType& a, const PointType& b, int64_t dy, int64_t y, Real& x) {
  int64_t ya = a.y + dy, yb = b.y + dy;
  if (ya == yb || y < std::min(ya, yb) || y >= std::max(ya, yb)) return false;
  Real t = static_cast<Real>(y - ya) / static_cast<Real>(yb - ya);
  x = static_cast<Real>(a.x) + t * (static_cast<Real>(b.x) - static_cast<Real>(a.x));
  return true;
}

struct Span {
  int64_t from, to;
};

// The runs of pixels whose centres lie inside the polygon on row y (even-odd
// rule), clipped; their number.
int RowSpans(int numPoints, const PointType* points, int64_t y, Span* spans) {
  Real crossings[maxPolyCrossings];
  int count = 0;
  for (int i = 0; i < numPoints && count < maxPolyCrossings; ++i) {
    Real x = 0;
    if (EdgeCrossing(points[i], points[(i + 1) % numPoints], graphics.view.y1, y, x)) crossings[count++] = x;
  }
  std::sort(crossings, crossings + count);
  int64_t dx = graphics.view.x1;
  int n = 0;
  for (int k = 0; k + 1 < count; k += 2) {
    int64_t from = ClampedColumn(std::ceil(crossings[k] + static_cast<Real>(dx)));
    int64_t to = ClampedColumn(std::floor(crossings[k + 1] + static_cast<Real>(dx)));
    if (from <= to) spans[n++] = Span{from, to};
  }
  return n;
}

void FillPolyRow(uint8_t* page, int numPoints, const PointType* points, int64_t y, uint8_t c) {
  Span spans[maxPolyCrossings / 2];
  int n = RowSpans(numPoints, points, y, spans);
  for (int k = 0; k < n; ++k) FillSpan(page, y, spans[k].from, spans[k].to, c);
}

// A polygon of few corners whose edges are all horizontal or vertical, as a
// viewport's background: its vertical edges cross every row at the same x, and
// which of them cross a row changes only at a corner's row, so the spans are
// found again only there.
constexpr int maxAlignedCorners = 8;

bool IsAxisAligned(int numPoints, const PointType* points) {
  if (numPoints > maxAlignedCorners) return false;
  for (int i = 0; i < numPoints; ++i) {
    const PointType& a = points[i];
    const PointType& b = points[(i + 1) % numPoints];
    if (a.x != b.x && a.y != b.y) return false;
  }
  return true;
}

bool IsCornerRow(int numPoints, const PointType* points, int64_t y) {
  for (int i = 0; i < numPoints; ++i)
    if (AbsY(points[i].y) == y) return true;
  return false;
}

void FillAxisAlignedRows(uint8_t* page, int numPoints, const PointType* points, int64_t top, int64_t bottom,
                         uint8_t c) {
  Span spans[maxAlignedCorners];
  int n = 0;
  for (int64_t y = top; y <= bottom; ++y) {
    if (y == top || IsCornerRow(numPoints, points, y)) n = RowSpans(numPoints, points, y, spans);
    for (int k = 0; k < n; ++k) FillSpan(page, y, spans[k].from, spans[k].to, c);
  }
}

// Half-width of the ellipse's row dy: pixels (x, y) with
// (x / (rx + 1/2))^2 + (y / (ry + 1/2))^2 <= 1 belong to it, so the extreme
// pixels are exactly rx and ry from the centre. -1 when the row is outside.
int64_t EllipseHalfWidth(int64_t rx, int64_t ry, int64_t dy) {
  if (dy > ry) return -1;
  Real q = static_cast<Real>(dy) / (static_cast<Real>(ry) + 0.5);
  return TruncToInt(std::floor((static_cast<Real>(rx) + 0.5) * std::sqrt(std::max(0.0, 1.0 - q * q))));
}

}  // namespace

void Bar(int x1, int y1, int x2, int y2) {
  FillRectAbsolute(DrawingPage(), AbsX(x1), AbsY(y1), AbsX(x2), AbsY(y2), FillColour());
}

// The front face filled and outlined; the side face (and with top, the top
// face) drawn as lines going depth pixels up and to the right.
void Bar3D(int x1, int y1, int x2, int y2, int depth, bool top) {
  uint8_t* page = DrawingPage();
  int64_t l = std::min(AbsX(x1), AbsX(x2)), r = std::max(AbsX(x1), AbsX(x2));
  int64_t t = std::min(AbsY(y1), AbsY(y2)), b = std::max(AbsY(y1), AbsY(y2));
  FillRectAbsolute(page, l, t, r, b, FillColour());
  uint8_t c = graphics.color;
  DrawLineAbsolute(page, l, t, r, t, c);
  DrawLineAbsolute(page, r, t, r, b, c);
  DrawLineAbsolute(page, r, b, l, b, c);
  DrawLineAbsolute(page, l, b, l, t, c);
  if (depth == 0) return;
  int64_t d = depth;
  DrawLineAbsolute(page, r, t, r + d, t - d, c);
  DrawLineAbsolute(page, r + d, t - d, r + d, b - d, c);
  DrawLineAbsolute(page, r + d, b - d, r, b, c);
  if (top) {
    DrawLineAbsolute(page, l, t, l + d, t - d, c);
    DrawLineAbsolute(page, l + d, t - d, r + d, t - d, c);
  }
}

void FillPoly(int numPoints, const PointType* points) {
  if (numPoints <= 0 || points == nullptr) return;
  uint8_t* page = DrawingPage();
  int64_t top = INT64_MAX, bottom = INT64_MIN;
  for (int i = 0; i < numPoints; ++i) {
    top = std::min(top, AbsY(points[i].y));
    bottom = std::max(bottom, AbsY(points[i].y));
  }
  top = std::max(top, graphics.clip.y1);
  bottom = std::min(bottom, graphics.clip.y2);
  if (IsAxisAligned(numPoints, points)) {
    FillAxisAlignedRows(page, numPoints, points, top, bottom, FillColour());
  } else {
    for (int64_t y = top; y <= bottom; ++y) FillPolyRow(page, numPoints, points, y, FillColour());
  }
  DrawPoly(numPoints, points);
}

// The interior in the fill colour, then the boundary pixels (those with a
// neighbour outside the ellipse) in the drawing colour.
void FillEllipse(int x, int y, int xRadius, int yRadius) {
  uint8_t* page = DrawingPage();
  int64_t cx = AbsX(x), cy = AbsY(y);
  int64_t rx = std::abs(static_cast<int64_t>(xRadius)), ry = std::abs(static_cast<int64_t>(yRadius));
  int64_t from = std::max(cy - ry, graphics.clip.y1);
  int64_t to = std::min(cy + ry, graphics.clip.y2);
  for (int64_t row = from; row <= to; ++row) {
    int64_t dy = row > cy ? row - cy : cy - row;
    int64_t w = EllipseHalfWidth(rx, ry, dy);
    int64_t inner = std::min(w, EllipseHalfWidth(rx, ry, dy + 1) + 1);
    if (inner > 0) FillSpan(page, row, cx - inner + 1, cx + inner - 1, FillColour());
    FillSpan(page, row, cx - w, cx - inner, graphics.color);
    FillSpan(page, row, cx + inner, cx + w, graphics.color);
  }
}
