/*
 * Runs the program once per consecutive seed on generated random input and tallies how each run
 * ended and what it reached. Each seed's input sequence goes to disk before its run, so a run that
 * kills the process still leaves it behind; a run that quits normally has it deleted again. A
 * detached watchdog thread and a sanitizer callback cover runs that never return, and both learn
 * about the current run from the shared globals that the campaign loop sets around it.
 */
#include "tests/robustness/Campaign.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/Graphics.h"
#include "output/Png.h"
#include "platform/headless/Headless.h"
#include "tests/robustness/RandomInput.h"

// Present only in sanitized builds.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

std::string currentBase;  // output path of the seed being run, without extension
std::atomic<bool> runActive{false};
// Goes up with each run, so the watchdog sees a new run as progress even if the poll count happens
// to match its last sample.
std::atomic<uint32_t> runSerial{0};

void WriteScreens(const std::string& base) {
  WritePagePng(VisualPage(), base + "-visual.png");
  WritePagePng(ActivePage(), base + "-active.png");
}

// Called by the sanitizers before they end the process.
void OnSanitizerDeath() {
  if (runActive) WriteScreens(currentBase);
}

// A run that neither polls nor ends for this long is reported as a hang.
constexpr int hangSeconds = 60;

// Samples once a second and ends the process after 60 samples in a row with an active run, an
// unchanged serial and an unchanged poll count; one sample with progress sets the count back to 0.
void WatchForHangs() {
  uint32_t lastPolls = 0;
  uint32_t lastSerial = 0;
  int stillSeconds = 0;
  for (;;) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    uint32_t polls = PollCount();
    uint32_t serial = runSerial;
    bool progressed = polls != lastPolls || serial != lastSerial || !runActive;
    stillSeconds = progressed ? 0 : stillSeconds + 1;
    lastPolls = polls;
    lastSerial = serial;
    if (stillSeconds >= hangSeconds) {
      std::fprintf(stderr, "HANG: no poll for %d s; input sequence in %s.txt\n", hangSeconds,
                   currentBase.c_str());
      std::fflush(stderr);
      // Ends the process without running destructors or exit handlers, since the stuck thread
      // cannot be unwound from here.
      std::_Exit(3);
    }
  }
}

void StartWatchdogOnce() {
  static bool started = false;
  if (started) return;
  started = true;
  // The weak symbol's address is null when no sanitizer is linked in, so it must be tested before
  // the call.
  if (__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(OnSanitizerDeath);
  std::thread(WatchForHangs).detach();
}

// The files a run saved into its current folder (the animation menu's Export,
// Files): ventaris-<n>.png and .csv.
void RemoveSavedRunFiles(const std::filesystem::path& folder) {
  // Receives errors from opening the folder and from removing files, which are ignored instead of
  // thrown.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    const std::string extension = entry.path().extension().string();
    if (name.rfind("ventaris-", 0) == 0 && (extension == ".png" || extension == ".csv"))
      std::filesystem::remove(entry.path(), error);
  }
}

// Runs in the output folder, so that what the program saves stays out of the
// folder the campaign was started in.
struct CampaignFolder {
  // Initialised before the constructor's body changes the folder, so it holds the one to return
  // to.
  std::filesystem::path start = std::filesystem::current_path();
  explicit CampaignFolder(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
  ~CampaignFolder() { std::filesystem::current_path(start); }
  CampaignFolder(const CampaignFolder&) = delete;
  CampaignFolder& operator=(const CampaignFolder&) = delete;
};

}  // namespace

CampaignResult RunCampaign(uint32_t firstSeed, int seeds, int eventsPerSeed, const std::string& outDirGiven,
                           std::FILE* progress) {
  StartWatchdogOnce();
  CampaignResult result;
  // Must be resolved before the folder changes, or a relative path would then be taken from inside
  // the output folder.
  const std::string outDir = std::filesystem::absolute(outDirGiven).string();
  CampaignFolder folder(outDir);
  for (int i = 0; i < seeds; i++) {
    uint32_t seed = firstSeed + static_cast<uint32_t>(i);
    if (progress != nullptr) {
      std::fprintf(progress, "seed %u\n", seed);
      std::fflush(progress);
    }
    std::vector<InputEvent> events = RandomEvents(seed, eventsPerSeed);
    // Taken before the quit tail is appended, so coverage counts random events only.
    const size_t randomCount = events.size();
    AppendQuitTail(events);
    currentBase = outDir + "/fuzz-seed-" + std::to_string(seed);
    const bool mouse = SeedHasMouse(seed);
    {
      // The temporary stream closes at the end of this statement, so the file is complete before
      // the run starts.
      std::ofstream(currentBase + ".txt") << "seed " << seed << (mouse ? " with" : " without") << " mouse\n"
                                          << DescribeEvents(events);
    }
    runSerial++;
    runActive = true;
    RunOutcome outcome = RunProgramOn(events, mouse);
    runActive = false;
    RemoveSavedRunFiles(outDir);
    result.runs++;
    result.events += static_cast<long>(events.size());
    result.randomEvents += static_cast<long>(randomCount);
    const std::vector<InputEvent> randomPart(events.begin(), events.begin() + static_cast<long>(randomCount));
    result.eventsRead += EventsRead(randomPart, outcome.scriptPolls);
    // Bit s of the mask stands for setting s: a mask of 5 adds one to settings 0 and 2.
    for (int s = 0; s < runSettingCount; s++) result.runsReaching[static_cast<size_t>(s)] += (outcome.reached >> s) & 1;
    if (outcome.verdict == RunVerdict::Quit) {
      std::remove((currentBase + ".txt").c_str());
    } else {
      WriteScreens(currentBase);
      result.failures.push_back("seed " + std::to_string(seed) + ": " + outcome.detail);
    }
  }
  return result;
}

namespace {

// A whole of zero gives "0.0 %" instead of a division by zero; 1 of 8 gives "12.5 %".
std::string Percent(double part, double whole) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %%", whole > 0 ? 100.0 * part / whole : 0.0);
  return text;
}

}  // namespace

std::string DescribeCoverage(const CampaignResult& result) {
  std::string text = "read " + std::to_string(result.eventsRead) + " of " + std::to_string(result.randomEvents) +
                     " random events (" +
                     Percent(static_cast<double>(result.eventsRead), static_cast<double>(result.randomEvents)) + ")\n";
  for (int s = 0; s < runSettingCount; s++) {
    const int count = result.runsReaching[static_cast<size_t>(s)];
    text += "reached " + std::to_string(count) + " of " + std::to_string(result.runs) + " runs (" +
            Percent(count, result.runs) + "): " + RunSettingName(s) + "\n";
  }
  return text;
}
