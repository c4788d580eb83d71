// The picture of the string in viewport 5: springs as lines, the moving masses as
// balls coloured by half, the followed masses in yellow, and the time below it.
// Point 1 (the driven end) shows only as the end of the first spring; point N+1
// (the far end, at the right edge) as the end of the last spring when it
// absorbs, with a block behind it when it is fixed, and as a ring on a vertical
// rod when it is free.
#include "display/Cartoon.h"

#include <cstdio>

#include "display/GraphScreen.h"
#include "display/ProgramString.h"
#include "display/Trace.h"
#include "model/ModelState.h"
#include "platform/Graphics.h"
#include "platform/Numeric.h"
#include "toolkit/Plotting.h"
#include "toolkit/Screen.h"
#include "toolkit/Viewports.h"
#include "toolkit/Words.h"

namespace {

constexpr int16_t springColor = 7;
constexpr int16_t leftHalfColor = 9;
constexpr int16_t rightHalfColor = 12;
constexpr int16_t followedColor = 14;
constexpr Real ballRadius = 3.0;  // pixels, horizontal
constexpr int16_t fixedEndColor = 15;
constexpr int16_t rodColor = 8;
constexpr int16_t ringColor = 15;
constexpr int16_t fixedEndHalfHeight = 10;  // pixels either side of y = 0
constexpr int16_t fixedEndWidth = 4;        // pixels, ending at x = 20 m
constexpr int16_t rodInset = 2;             // pixels left of x = 20 m, inside the frame

// A followed mass is painted only when it is one of the moving points 2..N.
void DrawFollowedMass(int16_t atomIndex, int16_t n) {
  if (atomIndex > 1 && atomIndex <= n) {
    DrawMass(posX[atomIndex], posY[atomIndex], ballRadius, followedColor);
  }
}

// A fixed end: a solid block at x = 20 m around y = 0, the wall the last spring
// is tied to.
void DrawFixedEnd() {
  int16_t px = 0, py = 0;
  WorldToPixel(farEndX, 0, px, py);
  SetFillStyle(SolidFill, fixedEndColor);
  Bar(px - fixedEndWidth + 1, py - fixedEndHalfHeight, px, py + fixedEndHalfHeight);
}

// A free end: a vertical rod over the cartoon's height at the right edge and a
// ring on it at the far end's height (a white disc with a black hole, the rod
// drawn through it).
void DrawFreeEnd(int16_t n) {
  int16_t px = 0, top = 0, bottom = 0, py = 0;
  WorldToPixel(farEndX, graphYMax, px, top);
  WorldToPixel(farEndX, graphYMin, px, bottom);
  WorldToPixel(farEndX, 1000 * posY[n + 1], px, py);
  const int x = px - rodInset;
  SetFillStyle(SolidFill, ringColor);
  FillEllipse(x, py, 3, 4);
  SetFillStyle(SolidFill, 0);
  FillEllipse(x, py, 1, 2);
  SetColor(rodColor);
  Line(x, top, x, bottom);
  SetColor(springColor);
}

// The time below the cartoon, right-aligned on the row of the x axis's
// caption, where no swing of the string reaches it; the row is cleared first
// as the cartoon's viewport is for each frame.
void DrawTimeCaption() {
  const ViewportRec& v = viewports[cartoonViewport];
  const int top = v.bottom + GetMaxX() / 30 - 4;
  constexpr int widest = 20 * 8;  // "Time: " and the longest time
  FullScreenViewport();
  SetFillStyle(SolidFill, backgroundColor);
  Bar(v.right - widest, top, v.right, top + 7);
  char text[48];
  std::snprintf(text, sizeof text, "%s%s", Tr("Time: "), NumToStr(simTime, 0, 3).c_str());
  SetTextStyle(labelFont, HorizDir, labelCharSize);
  SetTextJustify(RightText, TopText);
  SetColor(springColor);
  OutTextXY(v.right, top, text);
  SetTextJustify(LeftText, TopText);
}

void DrawFarEnd(int16_t n) {
  if (farEnd == fixedEnd) DrawFixedEnd();
  else if (farEnd == freeEnd) DrawFreeEnd(n);
}

}  // namespace

void DrawStringCartoon() {
  SelectViewport(cartoonViewport);
  SetColor(springColor);
  DrawCartoonAxisLines();  // under the string: the viewport was cleared for this frame
  DrawTimeCaption();
  // The caption leaves the whole screen selected; a ball held at the edge by
  // the clamping of WorldToPixel must not spill over the frame.
  SelectViewport(cartoonViewport);
  DrawTrace();
  SetColor(springColor);
  const int16_t n = ShownMassCount();
  for (int16_t i = 1; i <= n; ++i) {
    WorldLine(posX[i], 1000 * posY[i], posX[i + 1], 1000 * posY[i + 1]);
  }
  if (n >= 1) DrawFarEnd(n);
  const int16_t half = (n + 1) / 2;
  for (int16_t i = 2; i <= half; ++i) DrawMass(posX[i], posY[i], ballRadius, leftHalfColor);
  for (int16_t i = half + 1; i <= n; ++i) DrawMass(posX[i], posY[i], ballRadius, rightHalfColor);
  if (plotType == 2 || plotType == 5) {  // the time graphs and the resonance curve follow them
    DrawFollowedMass(atomIndex1, n);
    DrawFollowedMass(atomIndex2, n);
  }
}

// A round ball on a screen whose pixels are not square: the vertical radius is the
// horizontal one scaled by the pixel aspect ratio (width over height).
void DrawMass(Real x, Real y, Real radius, int16_t color) {
  uint16_t xAsp = 1, yAsp = 1;
  GetAspectRatio(xAsp, yAsp);
  int16_t px = 0, py = 0;
  WorldToPixel(x, 1000 * y, px, py);
  SetColor(color);
  SetFillStyle(SolidFill, color);
  const int32_t rx = TruncToInt(radius);
  const int32_t ry = yAsp == 0 ? rx : TruncToInt(radius * xAsp / yAsp);
  FillEllipse(px, py, rx, ry);
}
