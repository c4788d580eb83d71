// Long random-input campaigns: fuzz_driver FIRST_SEED SEEDS EVENTS_PER_SEED OUT_DIR
// names each seed ("seed N") before its run, then prints the failures, how deep
// the campaign went (DescribeCoverage) and a summary.
// Replaying a failing seed's input: fuzz_driver --replay FILE [OUT_PNG]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Graphics.h"
#include "output/Png.h"
#include "platform/headless/Headless.h"
#include "tests/robustness/Campaign.h"
#include "tests/robustness/RandomInput.h"

namespace {

// Runs the events of a file written by a campaign (its first line names the
// seed and whether a mouse was present) and tells how the run ended.
int Replay(const char* path, const char* png) {
  std::ifstream in(path);
  std::string header;
  std::getline(in, header);
  std::stringstream rest;
  rest << in.rdbuf();
  bool mouse = header.find("without") == std::string::npos;
  RunOutcome outcome = RunProgramOn(ParseEvents(rest.str()), mouse);
  if (png != nullptr) WritePagePng(VisualPage(), png);
  std::printf("%s: %s\n", header.c_str(), outcome.verdict == RunVerdict::Quit ? "ended through Quit" : outcome.detail.c_str());
  const char* separator = "reached: ";
  for (int s = 0; s < runSettingCount; s++) {
    if ((outcome.reached >> s) & 1) {
      std::printf("%s%s", separator, RunSettingName(s));
      separator = ", ";
    }
  }
  std::printf("\n");
  return outcome.verdict == RunVerdict::Quit ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--replay") return Replay(argv[2], argc > 3 ? argv[3] : nullptr);
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s FIRST_SEED SEEDS EVENTS_PER_SEED OUT_DIR\n", argv[0]);
    return 2;
  }
  uint32_t first = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
  int seeds = std::atoi(argv[2]);
  int events = std::atoi(argv[3]);
  auto start = std::chrono::steady_clock::now();
  CampaignResult r = RunCampaign(first, seeds, events, argv[4], stdout);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (const std::string& f : r.failures) std::printf("FAIL %s\n", f.c_str());
  std::fputs(DescribeCoverage(r).c_str(), stdout);
  std::printf("runs %d, events %ld, %.1f s, %.0f events/s\n", r.runs, r.events, seconds,
              r.events / (seconds > 0 ? seconds : 1));
  std::printf("%zu passed, %zu failed\n", static_cast<size_t>(r.runs) - r.failures.size(), r.failures.size());
  return r.failures.empty() ? 0 : 1;
}
