// The progress line of a long batch run (see Progress.h). The time left is the
// time taken so far scaled by the share still to do: a batch run's steps all
// cost alike.
#include "output/Progress.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "toolkit/Words.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double firstLineAfter = 1.0;  // s of real time: a shorter run shows nothing
constexpr double redrawEvery = 0.25;    // s

struct ProgressLine {
  bool shown = false;   // standard error is a terminal
  bool drawn = false;   // a line stands on it
  double endTime = 0;
  Clock::time_point start;
  double lastDrawn = 0;  // s since the start
};
ProgressLine progress;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// "42 s", "3 min 5 s", "2 h 7 min".
void PutDuration(char* text, size_t room, double seconds) {
  const long whole = std::lround(std::fmax(seconds, 0));
  if (whole < 60) {
    std::snprintf(text, room, "%ld s", whole);
  } else if (whole < 3600) {
    std::snprintf(text, room, "%ld min %ld s", whole / 60, whole % 60);
  } else {
    std::snprintf(text, room, "%ld h %ld min", whole / 3600, whole / 60 % 60);
  }
}

}  // namespace

void StartProgress(double endTime) {
  progress = ProgressLine{};
  progress.shown = isatty(STDERR_FILENO) == 1;
  progress.endTime = endTime;
  progress.start = Clock::now();
}

void ReportProgress(double reached) {
  if (!progress.shown) return;
  const double elapsed = SecondsSince(progress.start);
  if (elapsed < firstLineAfter || elapsed - progress.lastDrawn < redrawEvery) return;
  progress.lastDrawn = elapsed;
  const double share = progress.endTime > 0 ? std::fmin(std::fmax(reached / progress.endTime, 0), 1) : 1;
  char left[32] = "?";
  if (share > 0) PutDuration(left, sizeof left, elapsed * (1 - share) / share);
  // Back to the line's start, the line, and the rest of the old one erased.
  char numbers[3][32];
  std::snprintf(numbers[0], sizeof numbers[0], "%.6g", reached);
  std::snprintf(numbers[1], sizeof numbers[1], "%.6g", progress.endTime);
  std::snprintf(numbers[2], sizeof numbers[2], "%3.0f", 100 * share);
  const std::string line = TrWith("t = {} of {} s, {} % done, about {} left", {numbers[0], numbers[1], numbers[2], left});
  std::fprintf(stderr, "\rventaris: %s\033[K", line.c_str());
  std::fflush(stderr);
  progress.drawn = true;
}

void EndProgress() {
  if (progress.drawn) {
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
  }
  progress = ProgressLine{};
}
