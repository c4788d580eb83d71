#pragma once
// Numbered viewports (screen rectangles) and scales (world rectangles), and the
// mapping of world points to pixels of the current viewport.
#include <cstdint>
#include "platform/Types.h"

struct ViewportRec {
  int16_t left = 0, top = 0, right = 0, bottom = 0;  // absolute pixels
};
struct ScaleRec {
  Real xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

constexpr int16_t tableSize = 20;  // entries 0..19
extern ViewportRec viewports[tableSize];
extern ScaleRec scales[tableSize];
extern int16_t currentViewport;
extern int16_t currentScale;
extern int16_t viewportFillColor;  // 8

void DefineViewport(int16_t vNum, Real xLeft, Real xRight, Real yBottom, Real yTop);
void SelectViewport(int16_t vNum);
void FillViewport(int16_t vNum);
void DefineScale(int16_t sNum, Real xMin, Real xMax, Real yMin, Real yMax);
void SelectScale(int16_t sNum);
void WorldToPixel(Real x, Real y, int16_t& px, int16_t& py);
