#pragma once
// What the string is doing, in coarse words for a pupil who cannot see the
// picture: what drives it, where its largest swing is (a pulse and where it
// runs, a standing wave and its loops, or a still string), the far end and
// what it did last, where most of the energy is, and whether the run has
// become unstable. The words come from the run's state alone, with one memory:
// the far end's watch, which follows what reached the far end and what came
// of it, looked at every few steps (Go, Step and the batch alike), as often
// as a wave needs to cross the far end.
#include <cstdint>
#include <string>

#include "platform/Types.h"

// What the far end did last, as its watch follows it.
enum class FarEndEvent : uint8_t {
  Nothing,  // nothing has reached it yet this run
  Arrived,  // a wave is at the far end now
  Sent,     // a wave has left the far end again: reflected, or gone out of the string
};

struct FarEndWatchRecord {
  FarEndEvent event = FarEndEvent::Nothing;
  bool quietSince = false;  // the far end has been quiet since the last event
  Real lastShare = 0;       // the far end's share of the string's energy at the last look
  Real peakShare = 0;       // the largest share since the wave arrived
  int64_t lastStep = -1;    // the step count at the last look; a smaller one is a new run
};
extern FarEndWatchRecord farEndWatch;

// One look at the far end (a new run starts the watch afresh).
void WatchFarEnd();
// After each step of a displayed run: a look at the far end when one is due,
// four while the fastest wave crosses the far end's zone, by the step count,
// so that every way of running to a time makes the same looks.
void WatchFarEndAfterStep();

// The description as sentences, e.g. "Drive: the oscillator at 0.5 Hz. A
// standing wave with three loops. Far end: fixed, the wave reflected there
// upside down. Energy: spread along the string."
std::string DescribeString();

// The description handed to a screen reader when its words have changed: at
// most every quarter second of the clock while Go runs, at once with now.
void AnnounceStringWords(bool now);
// Words after an action, said alone (a newer one replaces one not yet said).
void AnnounceAction(const std::string& words);
// The far end's watch and the words said forgotten, as at program start.
void ForgetStringWords();
// "t = 12.5 s", the run's time as the actions' words give it.
std::string TimeWords();
