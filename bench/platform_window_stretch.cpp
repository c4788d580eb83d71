// Speed of the window's present work without a display: stretching the whole
// page into 32-bit window pixels (the run per page pixel against the older
// column table, at whole and at broken scales), and finding the changes
// between two pages of an animation.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/Graphics.h"
#include "platform/PageChanges.h"
#include "platform/PageStretch.h"
#include "platform/Palette.h"
#include "platform/headless/Headless.h"

namespace {

std::vector<uint8_t> TestPage() {
  std::vector<uint8_t> page(screenWidth * screenHeight);
  for (size_t i = 0; i < page.size(); ++i) page[i] = static_cast<uint8_t>((i / 7 + i / 3000) & 15);
  return page;
}

void BM_StretchWholePage(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = width * 3 / 4;
  static StretchArea area;
  SetStretchArea(area, width, height);
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  std::vector<uint8_t> page = TestPage();
  const PageRect whole{0, 0, screenWidth - 1, screenHeight - 1};
  for (auto _ : state) {
    StretchRect(area, page.data(), paletteRgb, whole, pixels.data(), width);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * width * height);
}
BENCHMARK(BM_StretchWholePage)->Arg(1280)->Arg(2560)->Arg(1000);

// The stretch as it was: every window pixel looked up through a column table.
void BM_StretchWholePageColumnTable(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = width * 3 / 4;
  std::vector<int> sourceColumn(static_cast<size_t>(width));
  for (int x = 0; x < width; ++x) sourceColumn[static_cast<size_t>(x)] = x * screenWidth / width;
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  std::vector<uint8_t> page = TestPage();
  for (auto _ : state) {
    int previousSource = -1;
    uint32_t* previousRow = nullptr;
    for (int y = 0; y < height; ++y) {
      uint32_t* row = pixels.data() + static_cast<size_t>(y) * width;
      int sourceRow = y * screenHeight / height;
      if (sourceRow == previousSource) {
        std::copy(previousRow, previousRow + width, row);
        continue;
      }
      const uint8_t* source = page.data() + sourceRow * screenWidth;
      for (int x = 0; x < width; ++x) row[x] = paletteRgb[source[sourceColumn[static_cast<size_t>(x)]] & 15];
      previousSource = sourceRow;
      previousRow = row;
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * width * height);
}
BENCHMARK(BM_StretchWholePageColumnTable)->Arg(1280)->Arg(2560)->Arg(1000);

// Two pages of a cartoon frame: a row of balls moved between them.
void BM_FindPageChangesOfAFrame(benchmark::State& state) {
  UseHeadlessBackend();
  int16_t driver = VGA, mode = VGAMed;
  InitGraph(driver, mode, "");
  for (int page = 0; page < pageCount; ++page) {
    SetActivePage(page);
    SetColor(7);
    Rectangle(20, 200, 620, 340);
    for (int i = 0; i < 50; ++i) {
      SetFillStyle(SolidFill, 12);
      FillEllipse(30 + i * 11, 270 + (i % 5) * (page + 1), 4, 3);
    }
  }
  PageChanges changes;
  for (auto _ : state) {
    FindPageChanges(PageData(1), PageData(0), changes);
    benchmark::DoNotOptimize(changes.count);
  }
}
BENCHMARK(BM_FindPageChangesOfAFrame);

}  // namespace
