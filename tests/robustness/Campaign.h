#pragma once
// A campaign: many seeded random runs of the whole program, each checked for a
// sane end. A failing seed leaves its input sequence (and, on a failure the run
// survives, the last screen as PNG) in the output folder; a crash or sanitizer
// report leaves the sequence and the screen, written before the process dies.
#include <cstdint>
#include <string>
#include <vector>

struct CampaignResult {
  int runs = 0;
  long events = 0;
  std::vector<std::string> failures;  // one line per failing seed
};

CampaignResult RunCampaign(uint32_t firstSeed, int seeds, int eventsPerSeed, const std::string& outDir);
