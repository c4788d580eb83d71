// Showing the visual page in the window: the 640 x 350 page is stretched to
// the 4:3 shape of the screen it was made for (a pixel about 0.73 times as wide
// as it is tall), as large as the window allows and centred, with black bars.
// The window keeps a copy of the page it shows; a present stretches and sends
// only the rectangles where the page differs from that copy, so that a frame
// costs what changed on the page, not the window's size. A new window surface
// (a resize, a fullscreen change) or an exposed window gets the whole page.
#include <SDL.h>


#include "platform/Graphics.h"
#include "platform/PageChanges.h"
#include "platform/PageStretch.h"
#include "platform/Palette.h"
#include "platform/sdl/WindowState.h"

namespace {

// The widest area that is scaled; a wider window gets bars beside it.
constexpr int maxWindowWidth = maxStretchWidth;

StretchArea stretchArea;
ShownPicture shown;  // what the window shows
const PageChanges& changes = shown.changes;
SDL_Rect updateRects[maxPageRects];
uint32_t presentedPalette = 0;  // the palette's version the window shows

void PlaceArea(int windowWidth, int windowHeight) {
  WindowState& s = windowState;
  int w = windowWidth;
  int h = windowWidth * 3 / 4;
  if (h > windowHeight) {
    h = windowHeight;
    w = windowHeight * 4 / 3;
  }
  if (w > maxWindowWidth) {
    w = maxWindowWidth;
    h = w * 3 / 4;
  }
  if (w == s.areaWidth && h == s.areaHeight && s.areaLeft == (windowWidth - w) / 2 &&
      s.areaTop == (windowHeight - h) / 2) {
    return;
  }
  s.areaWidth = w;
  s.areaHeight = h;
  s.areaLeft = (windowWidth - w) / 2;
  s.areaTop = (windowHeight - h) / 2;
  SetStretchArea(stretchArea, w, h);
  s.mustClear = true;
}

// The whole window black; the area is painted over it right after.
void PaintBars(SDL_Surface* surface) { SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0)); }

void MapPalette(const SDL_PixelFormat* format, uint32_t colour[16]) {
  for (int i = 0; i < 16; ++i) {
    uint32_t rgb = PaletteRgbInUse()[i];
    colour[i] = SDL_MapRGB(format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  }
}

// Four bytes a pixel (what the X11 and Wayland framebuffers use): the
// rectangles of changes are stretched straight from the page's indices.
void StretchChanges32(SDL_Surface* surface, const uint8_t* indices) {
  const WindowState& s = windowState;
  uint32_t colour[16];
  MapPalette(surface->format, colour);
  auto* area = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + s.areaTop * surface->pitch) +
               s.areaLeft;
  for (int i = 0; i < changes.count; ++i) StretchRect(stretchArea, indices, colour, changes.rects[i], area, surface->pitch / 4);
}

// Any other pixel format: the page goes through a 32-bit surface and SDL's
// own scaled blit, always whole.
void StretchPageConverted(SDL_Surface* surface, const uint8_t* indices) {
  const WindowState& s = windowState;
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, screenWidth, screenHeight, 32, SDL_PIXELFORMAT_RGB888);
  if (page == nullptr) return;
  for (int y = 0; y < screenHeight; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(page->pixels) + y * page->pitch);
    for (int x = 0; x < screenWidth; ++x) row[x] = PaletteRgbInUse()[indices[y * screenWidth + x] & 15];
  }
  SDL_Rect area{s.areaLeft, s.areaTop, s.areaWidth, s.areaHeight};
  SDL_BlitScaled(page, nullptr, surface, &area);
  SDL_FreeSurface(page);
}

// The window rectangles that show the changes.
int UpdateRects() {
  const WindowState& s = windowState;
  int n = 0;
  for (int i = 0; i < changes.count; ++i) {
    int x = 0, y = 0, w = 0, h = 0;
    StretchedRect(stretchArea, changes.rects[i], x, y, w, h);
    if (w > 0 && h > 0) updateRects[n++] = SDL_Rect{s.areaLeft + x, s.areaTop + y, w, h};
  }
  return n;
}

// Whether the window shows nothing that can be relied on: a new surface, new
// bars, a window that was exposed or resized, or another palette.
bool MustPresentWhole(SDL_Surface* surface) {
  WindowState& s = windowState;
  if (presentedPalette != PaletteVersion()) {
    presentedPalette = PaletteVersion();
    s.mustPresent = true;
  }
  if (surface != s.presentedSurface || surface->w != s.presentedWidth || surface->h != s.presentedHeight) {
    s.presentedSurface = surface;
    s.presentedWidth = surface->w;
    s.presentedHeight = surface->h;
    s.mustClear = true;
  }
  return s.mustClear || s.mustPresent || surface->format->BytesPerPixel != 4;
}

}  // namespace

void PresentVisualPage() {
  WindowState& s = windowState;
  if (!s.open) return;
  SDL_Surface* surface = SDL_GetWindowSurface(s.window);  // made anew after a resize
  if (surface == nullptr) return;
  PlaceArea(surface->w, surface->h);
  int page = VisualPage();
  const uint8_t* indices = PageData(page);
  FindShownChanges(shown, page, MustPresentWhole(surface));
  if (s.mustClear) PaintBars(surface);
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  if (surface->format->BytesPerPixel == 4) {
    StretchChanges32(surface, indices);
  } else {
    StretchPageConverted(surface, indices);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  NoteChangesShown(shown, page);
  if (s.mustClear) {
    SDL_UpdateWindowSurface(s.window);
  } else if (int n = UpdateRects(); n > 0) {
    SDL_UpdateWindowSurfaceRects(s.window, updateRects, n);
  }
  s.mustClear = false;
  s.presentedPage = page;
  s.presentedVersion = PageVersion(page);
  s.lastPresent = WindowClock::now();
  s.mustPresent = false;
}

void PresentIfChanged() {
  WindowState& s = windowState;
  if (!s.open) return;
  int page = VisualPage();
  bool changed = s.mustPresent || page != s.presentedPage || PageVersion(page) != s.presentedVersion ||
                 presentedPalette != PaletteVersion();
  if (changed && WindowClock::now() - s.lastPresent >= framePeriod) PresentVisualPage();
}

void WindowToPage(int windowX, int windowY, int& pageX, int& pageY) {
  const WindowState& s = windowState;
  if (s.areaWidth <= 0 || s.areaHeight <= 0) {
    pageX = 0;
    pageY = 0;
    return;
  }
  long x = static_cast<long>(windowX - s.areaLeft) * screenWidth / s.areaWidth;
  long y = static_cast<long>(windowY - s.areaTop) * screenHeight / s.areaHeight;
  pageX = static_cast<int>(x < 0 ? 0 : (x >= screenWidth ? screenWidth - 1 : x));
  pageY = static_cast<int>(y < 0 ? 0 : (y >= screenHeight ? screenHeight - 1 : y));
}
