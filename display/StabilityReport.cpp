// An unstable run is drawn on, clamped, but not passed off as physics: every
// frame of Go or Step says so on the message line until the next run starts.
// The menu bar shares the top strip with the message line and replaces it, so
// once an animation stops the words stand on a note line of their own, in the
// band between the top strip and the graphs that nothing else draws in, looking
// like the message line: a blue bar with a white outline and white text.
#include "display/StabilityReport.h"

#include <algorithm>

#include "display/GraphScreen.h"
#include "display/ProgramString.h"
#include "model/Stability.h"
#include "platform/Graphics.h"
#include "toolkit/InputDrawing.h"
#include "toolkit/Screen.h"
#include "toolkit/Viewports.h"
#include "toolkit/Words.h"

namespace {

// The band runs from the row below the top strip to the row above the highest
// graph; the bar leaves one row free at either side.
void NoteBar(int16_t& top, int16_t& bottom) {
  const int16_t stripBottom = static_cast<int16_t>(lineHeight / 2 + 10);
  const int16_t graphsTop = std::min({viewports[timeGraph1Viewport].top, viewports[timeGraph2Viewport].top,
                                      viewports[energyViewport].top});
  top = static_cast<int16_t>(stripBottom + 2);
  bottom = static_cast<int16_t>(graphsTop - 2);
}

}  // namespace

void ReportUnstableMotion() {
  if (MotionUnstable()) ShowMessage(Tr(unstableMotionMessage));
}

void ShowUnstableMotionNote() {
  if (!MotionUnstable()) return;
  int16_t top = 0, bottom = 0;
  NoteBar(top, bottom);
  constexpr int glyphHeight = 8;
  if (bottom - top + 1 < glyphHeight) return;  // no room between the strip and the graphs
  FullScreenViewport();
  SetFillStyle(SolidFill, boxColor);
  Bar(0, top, GetMaxX() - 1, bottom);
  SetColor(foregroundColor);
  Rectangle(0, top, GetMaxX() - 1, bottom);
  // The text starts in the message line's column, centred between the bar's edges.
  int16_t x = 0, y = 0;
  CellToPixel(2, 1, x, y);
  SetTextStyle(labelFont, HorizDir, labelCharSize);
  SetTextJustify(LeftText, TopText);
  SetColor(textColor);
  OutTextXY(x, (top + bottom + 1) / 2 - glyphHeight / 2, Tr(unstableMotionMessage));
}
