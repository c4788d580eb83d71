// The polling pace on a virtual clock: a backend's loop of polls, each pass
// taking some time of its own, sleeping what the rule asks for.
#include <gtest/gtest.h>

#include "platform/PollPace.h"

namespace {

// A backend on a virtual clock (microseconds). Every sleep runs overshoot
// microseconds longer than asked, as timers do.
struct VirtualBackend {
  PollPace pace;
  int64_t now = 10'000'000;  // ten seconds after the clock's start
  int64_t overshoot = 0;
  int passes = 0, sleeps = 0;

  // One polling pass that spends work microseconds, then polls and finds nothing.
  void Pass(int64_t work, int yieldMicros) {
    now += work;
    ++passes;
    int64_t sleep = PaceIdlePoll(pace, now, yieldMicros);
    if (sleep == 0) return;
    int64_t start = now;
    now += sleep + overshoot;
    ++sleeps;
    PaceSlept(pace, start, now);
  }

  // Passes for the given span of clock time.
  void Run(int64_t span, int64_t work, int yieldMicros) {
    for (int64_t end = now + span; now < end;) Pass(work, yieldMicros);
  }

  void Reset() { passes = sleeps = 0; }
};

// What one more pass of 2 us owes, at the virtual clock's now.
int64_t OwedByOnePass(VirtualBackend& b, int yieldMicros) {
  int64_t before = b.pace.owed;
  b.now += 2;
  int64_t sleep = PaceIdlePoll(b.pace, b.now, yieldMicros);
  int64_t owes = b.pace.owed - before;
  if (sleep > 0) {
    PaceSlept(b.pace, b.now, b.now + sleep);
    b.now += sleep;
  }
  return owes;
}

// An idle wait, measured over 0.8 s that start 0.1 s after the last input (or
// long after it): how many passes run a second (the pace a blinking cursor
// counts by) and how often the backend sleeps (its wake-ups).
struct PaceCase {
  const char* what;
  bool recentInput;
  int yieldMicros;
  int64_t work;    // time a pass spends besides its poll
  double passes;   // a second, expected within 1 %
  double sleeps;   // a second, expected within 1.5
};

const PaceCase paceCases[] = {
    {"a user at work: the plain yield", true, 1000, 2, 1000, 62.5},
    {"after a quiet second: twice the yield", false, 1000, 2, 500, 62.5},
    {"a yield below a millisecond is never doubled", false, 500, 2, 2000, 62.5},
    {"no yield: the loop runs free", false, 0, 2, 500'000, 0},
    {"a pass that works half a millisecond sleeps the other half", true, 1000, 500, 1000, 31.25},
    {"a frame's work pays the whole yield", true, 1000, 16'667, 60, 0},
    {"a frame's work pays the doubled yield", false, 1000, 16'667, 60, 0},
};

TEST(PollPace, AnIdleWaitRunsItsPassesAtTheYieldsPaceWithFewWakeUps) {
  constexpr int64_t span = 800'000;
  for (const PaceCase& c : paceCases) {
    VirtualBackend b;
    if (c.recentInput) PaceInput(b.pace, b.now);
    b.Run(100'000, c.work, c.yieldMicros);
    b.Reset();
    int64_t start = b.now;
    b.Run(span, c.work, c.yieldMicros);
    double seconds = static_cast<double>(b.now - start) / 1e6;
    EXPECT_NEAR(b.passes / seconds, c.passes, c.passes * 0.01) << c.what;
    EXPECT_NEAR(b.sleeps / seconds, c.sleeps, 1.5) << c.what;
  }
}

TEST(PollPace, ASleepIsAskedForAChunkOnceAChunkIsOwedAndPaysWhatItLasted) {
  VirtualBackend b;
  PaceInput(b.pace, b.now);
  int64_t asked = 0;
  for (int i = 0; i < 100; ++i) {
    b.now += 3;
    int64_t sleep = PaceIdlePoll(b.pace, b.now, 1000);
    if (sleep == 0) {
      EXPECT_LT(b.pace.owed, paceSleepChunk);
      continue;
    }
    EXPECT_EQ(sleep, paceSleepChunk);
    EXPECT_GE(b.pace.owed, paceSleepChunk);
    asked += sleep;
    int64_t owed = b.pace.owed;
    PaceSlept(b.pace, b.now, b.now + sleep - 100);  // a sleep that an event ended early
    EXPECT_EQ(b.pace.owed, owed - sleep + 100);
    b.now += sleep - 100;
  }
  EXPECT_EQ(asked, 6 * paceSleepChunk) << "100 polls of 3 us owe 99.7 ms";
}

TEST(PollPace, TheYieldDoublesAfterAQuietSecondAndInputEndsTheQuiet) {
  VirtualBackend b;
  PaceInput(b.pace, b.now);
  b.Run(paceQuietAfter - 10'000, 2, 1000);
  EXPECT_EQ(OwedByOnePass(b, 1000), 1000 - 2) << "within a second of input";
  b.Run(20'000, 2, 1000);
  EXPECT_EQ(OwedByOnePass(b, 1000), 2000 - 2) << "a second after input";
  EXPECT_EQ(OwedByOnePass(b, 999), 999 - 2) << "a yield below a millisecond";

  PaceInput(b.pace, b.now);
  EXPECT_EQ(b.pace.owed, 0) << "input is answered at once";
  EXPECT_EQ(OwedByOnePass(b, 1000), 1000 - 2) << "after input";
}

// A sleep that runs long (a background tab's timers are throttled to a
// second) is not paid back: the polls after it owe and sleep as before,
// instead of spinning to catch up; nor does a long piece of work earn credit.
TEST(PollPace, NeitherALongSleepNorLongWorkLetsTheNextPollsSpin) {
  for (int64_t overshoot : {int64_t{3000}, int64_t{1'000'000}}) {
    VirtualBackend b;
    b.overshoot = overshoot;
    while (b.sleeps == 0) b.Pass(2, 1000);
    EXPECT_EQ(b.pace.owed, 0) << "overshoot " << overshoot;
    b.overshoot = 0;
    b.Reset();
    while (b.sleeps == 0) b.Pass(2, 1000);
    EXPECT_EQ(b.passes, 9) << "quiet: a chunk's worth of doubled yields, overshoot " << overshoot;
  }
  VirtualBackend b;
  b.Pass(500'000, 1000);
  EXPECT_EQ(b.pace.owed, 0) << "half a second of work";
  b.Reset();
  while (b.sleeps == 0) b.Pass(2, 1000);
  EXPECT_EQ(b.passes, 9);
}

}  // namespace
