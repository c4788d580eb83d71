// Showing the visual page on the canvas. The backend keeps a copy of the
// colour indices the canvas shows; a present finds the rectangles where the
// page differs from that copy (platform/PageChanges.h), turns only their
// pixels into RGBA bytes in the program's memory and has the page script put
// only those rectangles on the 640 x 350 canvas, which the browser stretches to
// the 4:3 box. A frame thus costs what changed on the page, not the canvas.
#include <cstdint>

#include "platform/Graphics.h"
#include "platform/PageChanges.h"
#include "platform/Palette.h"
#include "platform/web/WebBridge.h"
#include "platform/web/WebState.h"

namespace {

uint32_t rgba[screenWidth * screenHeight];
ShownPicture shown;  // what the canvas shows
int32_t canvasRects[maxPageRects * 4];  // left, top, width, height of each

// ImageData holds bytes R, G, B, A: on this little-endian machine that is
// the word 0xAABBGGRR.
constexpr uint32_t CanvasColour(uint32_t rgb) {
  return 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

// The palette in use as canvas words, made again when the palette changes.
uint32_t canvasColour[16];
uint32_t canvasPalette = ~0u;  // the palette's version canvasColour holds

// Whether the palette changed since the canvas was last drawn (all of it must
// be drawn again then).
bool TakePalette() {
  if (canvasPalette == PaletteVersion()) return false;
  canvasPalette = PaletteVersion();
  for (int i = 0; i < 16; ++i) canvasColour[i] = CanvasColour(PaletteRgbInUse()[i]);
  return true;
}

void ConvertRect(const uint8_t* indices, const PageRect& r) {
  const uint32_t* colour = canvasColour;
  for (int y = r.top; y <= r.bottom; ++y) {
    const uint8_t* from = indices + y * screenWidth;
    uint32_t* to = rgba + y * screenWidth;
    for (int x = r.left; x <= r.right; ++x) to[x] = colour[from[x] & 15];
  }
}

}  // namespace

void PresentWebPage() {
  int page = VisualPage();
  const uint8_t* indices = PageData(page);
  // A new canvas (or another palette) shows nothing that can be relied on: the whole page.
  const bool newPalette = TakePalette();
  FindShownChanges(shown, page, webState.mustPresent || newPalette);
  const PageChanges& changes = shown.changes;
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
  NoteChangesShown(shown, page);
  webState.presentedPage = page;
  webState.presentedVersion = PageVersion(page);
  webState.lastPresent = PageMillis();
  webState.mustPresent = false;
}

void PresentWebPageIfChanged() {
  int page = VisualPage();
  bool changed = webState.mustPresent || page != webState.presentedPage || canvasPalette != PaletteVersion() ||
                 PageVersion(page) != webState.presentedVersion;
  if (changed && PageMillis() - webState.lastPresent >= webFramePeriodMs) PresentWebPage();
}
