// Long random-input campaigns: fuzz_driver FIRST_SEED SEEDS EVENTS_PER_SEED OUT_DIR
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/robustness/Campaign.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s FIRST_SEED SEEDS EVENTS_PER_SEED OUT_DIR\n", argv[0]);
    return 2;
  }
  uint32_t first = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
  int seeds = std::atoi(argv[2]);
  int events = std::atoi(argv[3]);
  auto start = std::chrono::steady_clock::now();
  CampaignResult r = RunCampaign(first, seeds, events, argv[4]);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (const std::string& f : r.failures) std::printf("FAIL %s\n", f.c_str());
  std::printf("runs %d, events %ld, %.1f s, %.0f events/s\n", r.runs, r.events, seconds,
              r.events / (seconds > 0 ? seconds : 1));
  std::printf("%zu passed, %zu failed\n", static_cast<size_t>(r.runs) - r.failures.size(), r.failures.size());
  return r.failures.empty() ? 0 : 1;
}
