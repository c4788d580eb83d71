#pragma once
// The absolute pixel of a world point of a scale in a viewport, as the drawing
// would place it; the current viewport and scale are left as they were.
#include <cstdint>

#include "toolkit/Viewports.h"

inline void AbsolutePixel(int16_t vNum, int16_t sNum, Real x, Real y, int& ax, int& ay) {
  const int16_t savedViewport = currentViewport, savedScale = currentScale;
  currentViewport = vNum;
  currentScale = sNum;
  int16_t px = 0, py = 0;
  WorldToPixel(x, y, px, py);
  currentViewport = savedViewport;
  currentScale = savedScale;
  ax = viewports[vNum].left + px;
  ay = viewports[vNum].top + py;
}
