// A preloaded library for the window measurements: counts the presents a
// program makes (its calls of SDL_UpdateWindowSurface and
// SDL_UpdateWindowSurfaceRects) and keeps the count, as a fixed-width decimal
// number, at the start of the file named by PRESENT_COUNT_FILE, so that a script
// can read the frame rate of a running program from outside.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

int countFile = -2;  // -2: not opened yet, -1: no file named
unsigned long long presents = 0;

void CountPresent() {
  if (countFile == -2) {
    const char* name = std::getenv("PRESENT_COUNT_FILE");
    countFile = name != nullptr ? open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644) : -1;
  }
  ++presents;
  if (countFile < 0) return;
  char text[24];
  int length = std::snprintf(text, sizeof text, "%20llu\n", presents);
  if (pwrite(countFile, text, static_cast<size_t>(length), 0) < 0) countFile = -1;
}

template <typename Procedure>
Procedure Next(const char* name) {
  return reinterpret_cast<Procedure>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
  static auto next = Next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
  CountPresent();
  return next(window);
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static auto next = Next<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  CountPresent();
  return next(window, rects, count);
}
