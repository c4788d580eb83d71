// The batch outputs of the program's start-up string (30 masses, dt 0.02 s,
// a frame every 10 steps) as the command line runs them, file written and
// renamed included: the numbers of 1000 s (goal 0.5 s) and the GIF of 20 s at
// 10 pictures a second (goal 1 s), the time graphs and the energy graph; and
// for comparison a PNG at 20 s.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "display/DataScreen.h"
#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "shell/BatchRun.h"
#include "shell/MainProgram.h"
#include "tests/common/ResetLayers.h"

namespace {

void StartDefaultString(int16_t type) {
  ResetEveryLayer();
  StartStringAndOptions();
  plotType = type;
}

void Output(benchmark::State& state, BatchKind kind, double time, const char* name) {
  const std::string path = std::string("/tmp/ventaris-bench-") + name;
  for (auto _ : state) {
    state.PauseTiming();
    StartDefaultString(static_cast<int16_t>(state.range(0)));
    state.ResumeTiming();
    if (RunBatch(BatchRequest{kind, path, time}) != 0) state.SkipWithError("not written");
  }
  std::remove(path.c_str());
}

void CsvOf1000Seconds(benchmark::State& state) { Output(state, BatchKind::Csv, 1000, "run.csv"); }
void GifOf20Seconds(benchmark::State& state) { Output(state, BatchKind::Gif, 20, "run.gif"); }
void PngAt20Seconds(benchmark::State& state) { Output(state, BatchKind::Png, 20, "run.png"); }

// Argument: the plot type (1 energy graph, 2 time graphs).
BENCHMARK(CsvOf1000Seconds)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(GifOf20Seconds)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(PngAt20Seconds)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
