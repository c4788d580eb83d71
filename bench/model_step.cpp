// Cost of the solver: one step of each method (midpoint, velocity Verlet) at
// the smallest, template and largest string, the same with damping and the
// oscillator, one displayed frame (10 steps and a trace sample), and the
// energies of every point and spring that the energy graph evaluates per frame.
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

// Both methods with the damping -m gamma v on every mass and the oscillator's
// sine at the driven end: the midpoint adds -gamma v to both accelerations,
// Verlet multiplies the velocities by exp(-gamma dt/2) before and after its
// kicks. Goal: within 0.5 us at N = 50.
void BM_DampedStep(benchmark::State& state) {
  StartDampedRun(static_cast<int16_t>(state.range(0)), static_cast<int16_t>(state.range(1)));
  for (auto _ : state) {
    AdvanceDriven();
    benchmark::DoNotOptimize(posY[massCount]);
  }
}
BENCHMARK(BM_DampedStep)->Args({30, 1})->Args({50, 1})->Args({30, 2})->Args({50, 2});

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
