// One integration step at the largest string (N = 50), timed the same way in
// the native build and in the browser: the shortest of several rounds of many
// steps, in nanoseconds per step. Prints one line, "step_ns <value>".
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "bench/DrivenRun.h"

namespace {

volatile Real sink = 0;

}  // namespace

int main() {
  using Clock = std::chrono::steady_clock;
  constexpr int stepsPerRound = 200000;
  StartRun(50);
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
