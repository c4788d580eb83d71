// Cost of the solver: one step of each method (midpoint, velocity Verlet) at
// the smallest, template and largest string, one displayed frame (10 steps and
// a trace sample), and the energies of every point and spring that the energy
// graph evaluates per frame.
#include <benchmark/benchmark.h>

#include "bench/DrivenRun.h"

namespace {

void BM_Step(benchmark::State& state) {
  StartRun(static_cast<int16_t>(state.range(0)));
  for (auto _ : state) {
    AdvanceDriven();
    benchmark::DoNotOptimize(posY[massCount]);
  }
}
BENCHMARK(BM_Step)->Arg(5)->Arg(30)->Arg(50);

// The Verlet step: one force evaluation a step against the midpoint's two.
void BM_VerletStep(benchmark::State& state) {
  StartRun(static_cast<int16_t>(state.range(0)), 2);
  for (auto _ : state) {
    AdvanceDriven();
    benchmark::DoNotOptimize(posY[massCount]);
  }
}
BENCHMARK(BM_VerletStep)->Arg(5)->Arg(30)->Arg(50);

void BM_Frame(benchmark::State& state) {
  StartRun(static_cast<int16_t>(state.range(0)));
  for (auto _ : state) {
    for (int k = 0; k < 10; ++k) AdvanceDriven();
    RecordSample();
    benchmark::DoNotOptimize(trace1[sampleIndex]);
  }
}
BENCHMARK(BM_Frame)->Arg(30)->Arg(50);

void BM_Energies(benchmark::State& state) {
  StartRun(static_cast<int16_t>(state.range(0)));
  for (int k = 0; k < 300; ++k) AdvanceDriven();  // a pulse on the string
  for (auto _ : state) {
    Real sum = 0;
    for (int16_t i = 1; i <= massCount + 1; ++i) sum += KineticEnergy(i);
    for (int16_t i = 1; i <= massCount; ++i) sum += SpringEnergy(i);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Energies)->Arg(30)->Arg(50);

}  // namespace
