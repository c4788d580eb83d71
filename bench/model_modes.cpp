// Cost of the string's own modes: solving for the frequencies of an accepted
// string (goal: 50 masses within 100 us), for the frequencies and the shapes,
// and projecting the string's state on the modes, as a mode-energy graph does
// every frame.
#include <benchmark/benchmark.h>

#include "bench/DrivenRun.h"
#include "display/ProgramString.h"
#include "model/ModeEnergies.h"
#include "model/OwnFrequencies.h"

namespace {

void TwoDensityString(int16_t n) {
  StartRun(n, 2);
  rightMass = 0.8;
  DeriveString();
}

void BM_OwnFrequencies(benchmark::State& state) {
  TwoDensityString(static_cast<int16_t>(state.range(0)));
  int16_t end = static_cast<int16_t>(state.range(1));
  for (auto _ : state) {
    ComputeOwnFrequencies(1.2, end);
    benchmark::DoNotOptimize(ownModes.omega[1]);
  }
}
BENCHMARK(BM_OwnFrequencies)->Args({30, fixedEnd})->Args({50, fixedEnd})->Args({50, freeEnd})
    ->Unit(benchmark::kMicrosecond);

void BM_OwnModes(benchmark::State& state) {
  TwoDensityString(static_cast<int16_t>(state.range(0)));
  int16_t end = static_cast<int16_t>(state.range(1));
  for (auto _ : state) {
    ComputeOwnModes(1.2, end);
    benchmark::DoNotOptimize(ownModes.omega[1]);
  }
}
BENCHMARK(BM_OwnModes)->Args({30, fixedEnd})->Args({50, fixedEnd})->Args({50, freeEnd})
    ->Unit(benchmark::kMicrosecond);

// A pulse on the string, projected on the fixed end's modes.
void BM_ProjectOnModes(benchmark::State& state) {
  TwoDensityString(static_cast<int16_t>(state.range(0)));
  ComputeOwnModes(1.2, fixedEnd);
  for (int k = 0; k < 300; ++k) AdvanceDriven();
  for (auto _ : state) {
    ProjectOnModes(posY, velY);
    benchmark::DoNotOptimize(modeEnergies.total);
  }
}
BENCHMARK(BM_ProjectOnModes)->Arg(30)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_ShapeFromModes(benchmark::State& state) {
  TwoDensityString(static_cast<int16_t>(state.range(0)));
  ComputeOwnModes(1.2, fixedEnd);
  for (int k = 0; k < 300; ++k) AdvanceDriven();
  ProjectOnModes(posY, velY);
  PointArray y{};
  for (auto _ : state) {
    ShapeFromModes(modeEnergies.coordinate, y);
    benchmark::DoNotOptimize(y[2]);
  }
}
BENCHMARK(BM_ShapeFromModes)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
