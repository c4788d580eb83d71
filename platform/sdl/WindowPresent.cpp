// Showing the visual page in the window: the 640 x 350 page is stretched to
// the 4:3 shape of the screen it was made for (a pixel about 0.73 times as wide
// as it is tall), as large as the window allows and centred, with black bars.
// The scaling is done here straight from colour indices into the window's
// framebuffer: one pass over the window's pixels, and a row that repeats a
// source row is copied whole.
#include <SDL.h>

#include <cstring>

#include "platform/Graphics.h"
#include "platform/Palette.h"
#include "platform/sdl/WindowState.h"

namespace {

// The widest area that is scaled; a wider window gets bars beside it.
constexpr int maxWindowWidth = 8192;
int sourceColumn[maxWindowWidth];  // window column of the area -> page column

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
  for (int x = 0; x < w; ++x) sourceColumn[x] = x * screenWidth / w;
  s.mustClear = true;
}

// The whole window black; the area is painted over it right after.
void PaintBars(SDL_Surface* surface) { SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0)); }

// Four bytes a pixel (what the X11 and Wayland framebuffers use): rows of the
// area are built from the page's indices through the mapped palette.
void StretchPage32(SDL_Surface* surface, const uint8_t* indices) {
  const WindowState& s = windowState;
  uint32_t colour[16];
  for (int i = 0; i < 16; ++i) {
    uint32_t rgb = paletteRgb[i];
    colour[i] = SDL_MapRGB(surface->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  }
  auto* base = static_cast<uint8_t*>(surface->pixels);
  int previousSource = -1;
  uint32_t* previousRow = nullptr;
  for (int y = 0; y < s.areaHeight; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(base + (s.areaTop + y) * surface->pitch) + s.areaLeft;
    int sourceRow = y * screenHeight / s.areaHeight;
    if (sourceRow == previousSource) {
      std::memcpy(row, previousRow, static_cast<size_t>(s.areaWidth) * 4);
      continue;
    }
    const uint8_t* source = indices + sourceRow * screenWidth;
    for (int x = 0; x < s.areaWidth; ++x) row[x] = colour[source[sourceColumn[x]] & 15];
    previousSource = sourceRow;
    previousRow = row;
  }
}

// Any other pixel format: the page goes through a 32-bit surface and SDL's
// own scaled blit.
void StretchPageConverted(SDL_Surface* surface, const uint8_t* indices) {
  const WindowState& s = windowState;
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, screenWidth, screenHeight, 32, SDL_PIXELFORMAT_RGB888);
  if (page == nullptr) return;
  for (int y = 0; y < screenHeight; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(page->pixels) + y * page->pitch);
    for (int x = 0; x < screenWidth; ++x) row[x] = paletteRgb[indices[y * screenWidth + x] & 15];
  }
  SDL_Rect area{s.areaLeft, s.areaTop, s.areaWidth, s.areaHeight};
  SDL_BlitScaled(page, nullptr, surface, &area);
  SDL_FreeSurface(page);
}

}  // namespace

void PresentVisualPage() {
  WindowState& s = windowState;
  if (!s.open) return;
  SDL_Surface* surface = SDL_GetWindowSurface(s.window);  // made anew after a resize
  if (surface == nullptr) return;
  PlaceArea(surface->w, surface->h);
  int page = VisualPage();
  if (s.mustClear) PaintBars(surface);
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  if (surface->format->BytesPerPixel == 4) {
    StretchPage32(surface, PageData(page));
  } else {
    StretchPageConverted(surface, PageData(page));
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (s.mustClear) {
    SDL_UpdateWindowSurface(s.window);
    s.mustClear = false;
  } else {
    SDL_Rect area{s.areaLeft, s.areaTop, s.areaWidth, s.areaHeight};
    SDL_UpdateWindowSurfaceRects(s.window, &area, 1);
  }
  s.presentedPage = page;
  s.presentedVersion = PageVersion(page);
  s.lastPresent = WindowClock::now();
  s.mustPresent = false;
}

void PresentIfChanged() {
  WindowState& s = windowState;
  if (!s.open) return;
  int page = VisualPage();
  bool changed = s.mustPresent || page != s.presentedPage || PageVersion(page) != s.presentedVersion;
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
