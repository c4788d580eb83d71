// One integration step at the largest string (N = 50), timed the same way in
// the native build and in the browser: the shortest of several rounds of many
// steps, in nanoseconds per step. Prints one line, "step_ns <value>".
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "model/Derivation.h"
#include "model/ModelState.h"
#include "model/Pulse.h"
#include "model/Samples.h"
#include "model/Stepping.h"

namespace {

void StartRun() {
  ResetModelState();
  FillSampleAxis();
  SetDefaults();
  massCount = 50;
  dt = 0.02;
  pulseAmplitude = 0.0015;
  pulseDuration = 2.0;
  DeriveString();
  InitialState();
}

// A new run every 8 s of model time, so that the pulse is always on the string.
void AdvanceDriven() {
  simTime += dt;
  if (simTime > 8.0) InitialState();
  Step();
}

volatile Real sink = 0;

}  // namespace

int main() {
  using Clock = std::chrono::steady_clock;
  constexpr int stepsPerRound = 200000;
  StartRun();
  double best = 1e300;
  for (int round = 0; round < 7; ++round) {
    Clock::time_point start = Clock::now();
    for (int k = 0; k < stepsPerRound; ++k) AdvanceDriven();
    double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / stepsPerRound;
    best = std::min(best, ns);
    sink = posY[massCount];
  }
  std::printf("step_ns %.1f\n", best);
  return 0;
}
