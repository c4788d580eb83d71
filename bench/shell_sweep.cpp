// The resonance sweep of the program's start-up string (30 masses, dt 0.02 s)
// with the sine drive, a free far end and some damping: 64 frequencies of
// 2000 s each, on one thread and on every core, by the wall clock. Goals: with
// every core under 1.5 s, and at least 0.7 times the cores as fast as one.
#include <benchmark/benchmark.h>

#include <string>
#include <thread>

#include "display/ProgramString.h"
#include "shell/MainProgram.h"
#include "shell/SetupText.h"
#include "shell/SweepRun.h"
#include "tests/common/ResetLayers.h"

namespace {

void SweepOf64Runs(benchmark::State& state) {
  ResetEveryLayer();
  StartStringAndOptions();
  std::string reason;
  if (!ApplySetupText("drive=2 end=free damp=0.02", reason)) state.SkipWithError(reason.c_str());
  SweepRequest request;
  request.from = 0.01;
  request.to = 1;
  request.count = 64;
  request.duration = 2000;
  request.jobs = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(SweepPoints(request).size());
  state.counters["threads"] = request.jobs > 0 ? request.jobs : std::thread::hardware_concurrency();
}

// Argument: the threads (0: one a core).
BENCHMARK(SweepOf64Runs)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
