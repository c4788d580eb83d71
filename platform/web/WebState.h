#pragma once
// Shared state of the browser backend's files.
#include <cstdint>

#include "platform/PollPace.h"

struct WebState {
  int presentedPage = -1;
  uint32_t presentedVersion = 0;
  bool mustPresent = true;
  double lastPresent = -1e9;  // ms of the page clock
  double lastFlip = -1e9;
  double lastActivity = 0;    // the last input event taken or page flip
  uint32_t quietPolls = 0;    // polls since lastActivity
  PollPace pace;              // the idle polls' yields, owed and slept
  bool keyPollYielded = false;
  bool eventsMayWait = true;  // the thread slept since the page's queue was last read
  uint32_t pollsSinceClock = 0;  // polls since the thread last slept
  int64_t pollClock = 0;         // what the clock read at the last poll that read it, in µs
  int mouseX = 0, mouseY = 0;
};

extern WebState webState;

constexpr double webFramePeriodMs = 1000.0 / 60.0;

// Shows the visual page now, or only if it changed since it was last shown (at
// most 60 times a second).
void PresentWebPage();
void PresentWebPageIfChanged();
