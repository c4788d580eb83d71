// Showing the visual page on the canvas: the page's colour indices become RGBA
// bytes in the program's memory, which the page script puts on the 640 x 350
// canvas in one call; the browser stretches the canvas to the 4:3 box.
#include "platform/Graphics.h"
#include "platform/Palette.h"
#include "platform/web/WebBridge.h"
#include "platform/web/WebState.h"

namespace {

uint32_t rgba[screenWidth * screenHeight];

// ImageData holds bytes R, G, B, A: on this little-endian machine that is
// the word 0xAABBGGRR.
constexpr uint32_t CanvasColour(uint32_t rgb) {
  return 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

}  // namespace

void PresentWebPage() {
  uint32_t colour[16];
  for (int i = 0; i < 16; ++i) colour[i] = CanvasColour(paletteRgb[i]);
  int page = VisualPage();
  const uint8_t* indices = PageData(page);
  for (int i = 0; i < screenWidth * screenHeight; ++i) rgba[i] = colour[indices[i] & 15];
  PresentPixels(rgba);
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
