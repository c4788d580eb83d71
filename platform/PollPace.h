#pragma once
// How a waiting program's polls yield the processor, for the backends that run
// on a real clock (the window and the browser). The program waits in polling
// loops whose passes take microseconds; a poll that finds nothing owes a small
// yield (idleYieldMicros), which is not slept pass by pass, since what an idle
// wait costs is its wake-ups: the owed time is slept once it reaches
// paceSleepChunk. After a second without input a poll owes twice as much, as
// 2 ms more latency go unnoticed. Time the program spent elsewhere since its
// last poll (drawing, stepping, pacing its flips) pays for what it owes, so an
// animation that polls once a frame is never held up. A field cursor that
// blinks after a count of passes thus keeps its rate, while the program wakes
// about sixty times a second instead of thousands.
//
// The rule only reckons: the backend reads its clock, asks how long to sleep,
// sleeps as it can (a wait that an event ends, a browser timer) and tells what
// the clock read afterwards. Times are microseconds of the backend's steady clock.
#include <cstdint>

struct PollPace {
  int64_t owed = 0;       // yield asked for and not yet slept
  int64_t lastPoll = 0;   // when the last poll, or the sleep it asked for, ended
  int64_t lastInput = 0;  // when a key or a click last came
};

constexpr int64_t paceQuietAfter = 1'000'000;
constexpr int64_t paceSleepChunk = 16'000;

// A poll at now found nothing waiting and owes yieldMicros. Returns how long the
// backend sleeps now: 0 (not yet), or paceSleepChunk once that much is owed.
int64_t PaceIdlePoll(PollPace& pace, int64_t now, int yieldMicros);

// The sleep PaceIdlePoll asked for ran from start to end: that much is paid. A
// sleep that ran long (a throttled browser tab) is not paid back by spinning.
void PaceSlept(PollPace& pace, int64_t start, int64_t end);

// A key or a click came at now: the program answers it at once, so nothing
// stays owed, and the next second's polls owe the plain yield.
void PaceInput(PollPace& pace, int64_t now);
