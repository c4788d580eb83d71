/*
 * Turns real time into whole model steps at the chosen pace and measures the pace reached.
 * StartPaceClock sets the starting point; then for each picture StepsDue reads the clock,
 * MakeStepsDue runs the steps it returns, and AccountPace closes the account once a second has
 * passed. They share goPace: lastClock, set by StepsDue, serves the others as the present time,
 * and either step limit sets windowBehind, which AccountPace moves into behind.
 */
#include "display/GoPace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "display/StringWords.h"
#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "model/Samples.h"
#include "model/Stepping.h"
#include "platform/System.h"
#include "toolkit/Words.h"

GoPaceRecord goPace;

namespace {

constexpr int64_t microsPerSecond = 1'000'000;
// How often the budget is checked against the clock, in steps.
constexpr int32_t stepsPerClockRead = 32;

// "1/8" for a pace below one, "20" above, "2.5" between.
std::string PaceNumber(Real pace) {
  char text[32];
  if (pace > 0 && pace < 1) {
    // A pace of 0 stays out of this branch, which divides by it.
    std::snprintf(text, sizeof text, "1/%ld", std::lround(1 / pace));
  } else {
    std::snprintf(text, sizeof text, "%.6g", pace);
  }
  return text;
}

void StepOnce() {
  AdvanceStep();
  WatchFarEndAfterStep();
  if (++goPace.stepsSinceSample >= displayEvery) {
    RecordSample();
    goPace.stepsSinceSample = 0;
  }
}

}  // namespace

Real PaceInUse() { return goPaces[goPace.index]; }

std::string PaceText(bool withMachine) {
  std::string text = "x";
  text += PaceNumber(PaceInUse());
  if (goPace.index == realTimePace) text += Tr(" real time");
  if (goPace.behind && withMachine) {
    // 230.7 shows as 230; below one the fraction is kept, since floor would make it 0.
    const Real managed = goPace.managed >= 1 ? std::floor(goPace.managed) : goPace.managed;
    text += Tr(" (machine manages x");
    text += PaceNumber(managed);
    text += ")";
  }
  return text;
}

bool ChangePace(char key) {
  if (key != '+' && key != '-') return false;
  if (key == '+' && goPace.index + 1 < goPaceCount) ++goPace.index;
  if (key == '-' && goPace.index > 0) --goPace.index;
  // The account starts afresh, so that steps made at the old pace do not count towards the new
  // one.
  goPace.behind = goPace.windowBehind = false;
  goPace.windowStart = goPace.lastClock;
  goPace.windowSimTime = simTime;
  return true;
}

void StartPaceClock() {
  // At displayEvery the very next step takes a sample.
  goPace.stepsSinceSample = static_cast<int16_t>(std::clamp<int32_t>(StepsSinceSample(), 0, displayEvery));
  goPace.lastClock = goPace.startClock = ClockMicros();
  goPace.startTime = simTime;
  goPace.owedSteps = 0;
  goPace.windowStart = goPace.lastClock;
  goPace.windowSimTime = simTime;
  goPace.windowBehind = false;
}

int32_t StepsDue() {
  const int64_t now = ClockMicros();
  // A stall longer than a few pictures (the window dragged, the browser's tab
  // hidden) is not made up for: the run goes on from where it stood.
  const int64_t elapsed = std::min(now - goPace.lastClock, maxPictureGapMicros);
  goPace.lastClock = now;
  if (!(dt > 0) || elapsed <= 0) return 0;
  // At x1 with dt 0.02 s, 16000 us add 0.8 step: the first picture makes none, the second has 1.6,
  // makes one and carries 0.6.
  goPace.owedSteps += PaceInUse() * static_cast<Real>(elapsed) / microsPerSecond / dt;
  Real whole = std::floor(goPace.owedSteps);
  if (whole > maxStepsPerPicture) {
    whole = maxStepsPerPicture;
    // The subtraction below then leaves 0, which drops the excess.
    goPace.owedSteps = whole;
    goPace.windowBehind = true;
  }
  goPace.owedSteps -= whole;
  return static_cast<int32_t>(whole);
}

void MakeStepsDue(int32_t steps) {
  const int64_t start = ClockMicros();
  for (int32_t i = 0; i < steps; ++i) {
    StepOnce();
    // No check follows the last step: a picture that made all its steps is not behind.
    if ((i + 1) % stepsPerClockRead == 0 && i + 1 < steps && ClockMicros() - start > stepBudgetMicros) {
      goPace.windowBehind = true;
      goPace.owedSteps = 0;
      return;
    }
  }
}

bool AccountPace() {
  const int64_t span = goPace.lastClock - goPace.windowStart;
  if (span < microsPerSecond) return false;
  const bool wasBehind = goPace.behind;
  const Real wasManaged = goPace.managed;
  goPace.behind = goPace.windowBehind;
  // 2.5 s simulated in 1250000 us gives 2.
  goPace.managed = (simTime - goPace.windowSimTime) * microsPerSecond / static_cast<Real>(span);
  goPace.windowStart = goPace.lastClock;
  goPace.windowSimTime = simTime;
  goPace.windowBehind = false;
  if (goPace.behind != wasBehind) return true;
  return goPace.behind && PaceNumber(std::floor(goPace.managed)) != PaceNumber(std::floor(wasManaged));
}
