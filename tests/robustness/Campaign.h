#pragma once
// A campaign: many seeded random runs of the whole program, each checked for a
// sane end. A failing seed leaves its input sequence (and, on a failure the run
// survives, the last screen as PNG) in the output folder; a crash or sanitizer
// report leaves the sequence and the screen, written before the process dies.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/robustness/RandomInput.h"

struct CampaignResult {
  int runs = 0;
  long events = 0;        // with the tails that lead to Quit
  long randomEvents = 0;  // the random parts alone
  long eventsRead = 0;    // of the random parts, those the program read
  std::array<int, runSettingCount> runsReaching{};
  std::vector<std::string> failures;  // one line per failing seed
};

// Runs the seeds from firstSeed on; with a progress stream, names each seed
// there before its run, so that a run that ends the process is known.
CampaignResult RunCampaign(uint32_t firstSeed, int seeds, int eventsPerSeed, const std::string& outDir,
                           std::FILE* progress = nullptr);

// How deep the campaign went: the share of its random events the program read
// (a run that ends early leaves the rest unread) and the share of runs that
// reached each setting: "read R of E random events (P %)" and, per setting,
// "reached C of N runs (P %): NAME", so that a script can add up campaigns.
std::string DescribeCoverage(const CampaignResult& result);
