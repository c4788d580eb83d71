// Speed of the framebuffer operations the screens lean on, and of presenting
// a page in the real window (under SDL's dummy video driver when there is no
// X display; skipped when no window can be opened at all).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "platform/Graphics.h"
#include "platform/headless/Headless.h"
#include "platform/sdl/Window.h"
#include "platform/sdl/WindowState.h"

namespace {

void OpenHeadless() {
  UseHeadlessBackend();
  int16_t driver = VGA, mode = VGAMed;
  InitGraph(driver, mode, "");
}

void BM_FullScreenBar(benchmark::State& state) {
  OpenHeadless();
  int c = 0;
  for (auto _ : state) {
    SetFillStyle(SolidFill, ++c & 15);
    Bar(0, 0, 639, 349);
  }
  benchmark::DoNotOptimize(PagePixel(0, 320, 175));
}
BENCHMARK(BM_FullScreenBar);

void BM_ClearViewPort(benchmark::State& state) {
  OpenHeadless();
  for (auto _ : state) ClearViewPort();
  benchmark::DoNotOptimize(PagePixel(0, 320, 175));
}
BENCHMARK(BM_ClearViewPort);

// The animation's copy of the screen to the other page: two strips of 320
// columns through one buffer of ImageSize bytes.
void BM_CopyPageInTwoStrips(benchmark::State& state) {
  OpenHeadless();
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) PutPixel(x, y, (x + y) & 15);
  std::string buffer(ImageSize(0, 0, 320, 349), '\0');
  for (auto _ : state) {
    for (int left = 0; left < 640; left += 320) {
      SetActivePage(0);
      GetImage(left, 0, left + 319, 349, buffer.data());
      SetActivePage(1);
      PutImage(left, 0, buffer.data(), NormalPut);
    }
  }
  benchmark::DoNotOptimize(PagePixel(1, 639, 349));
}
BENCHMARK(BM_CopyPageInTwoStrips);

void BM_OutTextXY80Characters(benchmark::State& state) {
  OpenHeadless();
  const std::string line(80, 'W');
  for (auto _ : state) OutTextXY(0, 100, line);
  benchmark::DoNotOptimize(PagePixel(0, 3, 103));
}
BENCHMARK(BM_OutTextXY80Characters);

// Opens the real window (SDL's dummy video driver without a display).
bool OpenWindowForBench(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("SDL_VIDEODRIVER") == nullptr)
    setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  UseWindowBackend();
  int16_t driver = VGA, mode = VGAMed;
  InitGraph(driver, mode, "");
  int16_t result = GraphResult();
  if (result != grOk) {
    state.SkipWithError(("no window: " + GraphErrorMsg(result)).c_str());
    return false;
  }
  state.SetLabel(std::getenv("SDL_VIDEODRIVER") != nullptr ? std::getenv("SDL_VIDEODRIVER") : "x11");
  return true;
}

// Change finding, 4:3 stretch and present of a page that changed everywhere.
void BM_PresentPageInWindow(benchmark::State& state) {
  if (!OpenWindowForBench(state)) return;
  int c = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SetFillStyle(SolidFill, 1 + (++c & 7));
    Bar(0, 0, 639, 349);
    state.ResumeTiming();
    PresentVisualPage();
  }
  RestoreCrtMode();
}
BENCHMARK(BM_PresentPageInWindow)->Unit(benchmark::kMicrosecond);

// The same when only a ball moved: what a frame of the animation costs.
void BM_PresentMovedBallInWindow(benchmark::State& state) {
  if (!OpenWindowForBench(state)) return;
  SetFillStyle(SolidFill, 1);
  Bar(0, 0, 639, 349);
  PresentVisualPage();
  int x = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SetFillStyle(SolidFill, 1);
    FillEllipse(20 + x, 270, 5, 4);
    x = (x + 7) % 600;
    SetFillStyle(SolidFill, 12);
    FillEllipse(20 + x, 270, 5, 4);
    state.ResumeTiming();
    PresentVisualPage();
  }
  RestoreCrtMode();
}
BENCHMARK(BM_PresentMovedBallInWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
