// Numbered viewports and scales, and the world-to-pixel mapping through them.
#include "toolkit/Viewports.h"

#include <cmath>

#include "platform/Graphics.h"
#include "platform/Numeric.h"
#include "toolkit/Screen.h"

ViewportRec viewports[tableSize];
ScaleRec scales[tableSize];
int16_t currentViewport = 0;
int16_t currentScale = 0;
int16_t viewportFillColor = 8;

namespace {

bool InTable(int16_t n) { return n >= 0 && n < tableSize; }

int16_t RoundToPixel(Real x) { return ClampInt16(RoundHalfAway(x)); }

// Clamps a world coordinate into [lo, hi], the two tests in this order, so that a
// reversed range always ends on lo; a NaN coordinate takes lo as well.
Real ClampToRange(Real v, Real lo, Real hi) {
  Real c = v;
  if (c > hi) c = hi;
  if (c < lo) c = lo;
  if (std::isnan(c)) c = lo;
  return c;
}

// A world distance along an axis in pixels: the pixel span over the world span.
// A zero span has no pixels per unit and gives pixel 0.
int16_t ToPixels(Real distance, int pixelSpan, Real worldSpan) {
  if (worldSpan == 0) return 0;
  return RoundToPixel(distance * (static_cast<Real>(pixelSpan) / worldSpan));
}

}  // namespace

void DefineViewport(int16_t vNum, Real xLeft, Real xRight, Real yBottom, Real yTop) {
  if (xLeft == xRight || yBottom == yTop) {
    FatalError("Error in definition of bounds of viewport " + NumToStr(vNum, 2, 0));
  }
  if (!InTable(vNum)) {
    FatalError("Error in viewport number " + NumToStr(vNum, 2, 0) + ".  vNum must be less than 20.");
  }
  // Fractions of the largest coordinates, y measured upward from the bottom edge.
  Real maxX = GetMaxX();
  Real maxY = GetMaxY();
  ViewportRec& v = viewports[vNum];
  v.left = RoundToPixel(maxX * xLeft);
  v.right = RoundToPixel(maxX * xRight);
  v.top = RoundToPixel(maxY * (1 - yTop));
  v.bottom = RoundToPixel(maxY * (1 - yBottom));
}

void SelectViewport(int16_t vNum) {
  if (!InTable(vNum)) return;
  currentViewport = vNum;
  const ViewportRec& v = viewports[vNum];
  SetViewPort(v.left, v.top, v.right, v.bottom, true);
}

void FillViewport(int16_t vNum) {
  if (!InTable(vNum)) return;
  SelectViewport(vNum);
  SetFillStyle(SolidFill, viewportFillColor);
  const ViewportRec& v = viewports[vNum];
  int w = v.right - v.left;
  int h = v.bottom - v.top;
  // The outline takes the caller's drawing colour, the inside the fill colour.
  const PointType corners[4] = {{0, 0}, {0, h}, {w, h}, {w, 0}};
  FillPoly(4, corners);
}

void DefineScale(int16_t sNum, Real xMin, Real xMax, Real yMin, Real yMax) {
  if (xMin == xMax || yMin == yMax) {
    FatalError("Error in definition of scale values for scale " + NumToStr(sNum, 2, 0));
  }
  if (!InTable(sNum)) {
    FatalError("Error in scale number " + NumToStr(sNum, 2, 0) + ".  sNum must be less than 20.");
  }
  scales[sNum] = ScaleRec{xMin, yMin, xMax, yMax};
  currentScale = sNum;
}

void SelectScale(int16_t sNum) {
  if (!InTable(sNum)) return;
  currentScale = sNum;
}

void WorldToPixel(Real x, Real y, int16_t& px, int16_t& py) {
  px = 0;
  py = 0;
  if (!InTable(currentViewport) || !InTable(currentScale)) return;
  const ViewportRec& v = viewports[currentViewport];
  const ScaleRec& s = scales[currentScale];
  // Pixels grow from the viewport's top-left corner: x rightward from xMin, y
  // downward from yMax.
  Real xc = ClampToRange(x, s.xMin, s.xMax);
  px = ToPixels(xc - s.xMin, v.right - v.left, s.xMax - s.xMin);
  Real yc = ClampToRange(y, s.yMin, s.yMax);
  py = ToPixels(s.yMax - yc, v.bottom - v.top, s.yMax - s.yMin);
}
