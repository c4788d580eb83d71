// Showing the visual page on the canvas. The backend keeps a copy of the
// colour indices the canvas shows; a present finds the rectangles where the
// page differs from that copy (platform/PageChanges.h), turns only their
// pixels into RGBA bytes in the program's memory and has the page script put
// only those rectangles on the 640 x 350 canvas, which the browser stretches to
// the 4:3 box. A frame thus costs what changed on the page, not the canvas.
#include <cstring>

#include "platform/Graphics.h"
#include "platform/PageChanges.h"
#include "platform/Palette.h"
#include "platform/web/WebBridge.h"
#include "platform/web/WebState.h"

namespace {

uint32_t rgba[screenWidth * screenHeight];
uint8_t shownPage[screenWidth * screenHeight];  // what the canvas shows
// Per page, the rows of shownPage changed since that page was last presented
// (by presents of the other page): a row that neither this nor the page's own
// drawing changed still equals what the canvas shows.
uint8_t shownRowsChanged[pageCount][screenHeight];
uint8_t rowsToCompare[screenHeight];
PageChanges changes;
int32_t canvasRects[maxPageRects * 4];  // left, top, width, height of each

// ImageData holds bytes R, G, B, A: on this little-endian machine that is
// the word 0xAABBGGRR.
constexpr uint32_t CanvasColour(uint32_t rgb) {
  return 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

void ConvertRect(const uint8_t* indices, const PageRect& r) {
  uint32_t colour[16];
  for (int i = 0; i < 16; ++i) colour[i] = CanvasColour(paletteRgb[i]);
  for (int y = r.top; y <= r.bottom; ++y) {
    const uint8_t* from = indices + y * screenWidth;
    uint32_t* to = rgba + y * screenWidth;
    for (int x = r.left; x <= r.right; ++x) to[x] = colour[from[x] & 15];
  }
}

void FindChangedRows(int page) {
  const uint8_t* written = PageRowsWritten(page);
  for (int y = 0; y < screenHeight; ++y) rowsToCompare[y] = written[y] | shownRowsChanged[page][y];
}

// What the canvas shows now came from page: for the other page the rows sent
// changed, for this one nothing is left to compare.
void NoteRowsShown(int page) {
  for (int other = 0; other < pageCount; ++other) {
    if (other == page) continue;
    for (int i = 0; i < changes.count; ++i)
      for (int y = changes.rects[i].top; y <= changes.rects[i].bottom; ++y) shownRowsChanged[other][y] = 1;
  }
  std::memset(shownRowsChanged[page], 0, screenHeight);
  ForgetPageRowsWritten(page);
}

}  // namespace

void PresentWebPage() {
  int page = VisualPage();
  const uint8_t* indices = PageData(page);
  if (webState.mustPresent) {
    // A new canvas shows nothing that can be relied on: the whole page.
    changes.count = 1;
    changes.rects[0] = PageRect{0, 0, screenWidth - 1, screenHeight - 1};
  } else {
    FindChangedRows(page);
    FindPageChanges(indices, shownPage, changes, rowsToCompare);
  }
  for (int i = 0; i < changes.count; ++i) {
    const PageRect& r = changes.rects[i];
    ConvertRect(indices, r);
    int32_t* out = canvasRects + 4 * i;
    out[0] = r.left;
    out[1] = r.top;
    out[2] = r.right - r.left + 1;
    out[3] = r.bottom - r.top + 1;
  }
  PresentPixels(rgba, canvasRects, changes.count);
  CopyPageChanges(indices, shownPage, changes);
  NoteRowsShown(page);
  webState.presentedPage = page;
  webState.presentedVersion = PageVersion(page);
  webState.lastPresent = PageMillis();
  webState.mustPresent = false;
}

void PresentWebPageIfChanged() {
  int page = VisualPage();
  bool changed = webState.mustPresent || page != webState.presentedPage ||
                 PageVersion(page) != webState.presentedVersion;
  if (changed && PageMillis() - webState.lastPresent >= webFramePeriodMs) PresentWebPage();
}
