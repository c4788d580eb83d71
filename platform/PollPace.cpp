// The polling-pace rule shared by the window and the browser backends.
#include "platform/PollPace.h"

#include <algorithm>

int64_t PaceIdlePoll(PollPace& pace, int64_t now, int yieldMicros) {
  int64_t micros = yieldMicros;
  if (micros >= 1000 && now - pace.lastInput > paceQuietAfter) micros *= 2;
  // What the program did since its last poll counts as yielded; it earns no
  // credit beyond the debt, or a long frame would let the next polls spin.
  pace.owed = std::max<int64_t>(0, pace.owed + micros - (now - pace.lastPoll));
  pace.lastPoll = now;
  return pace.owed >= paceSleepChunk ? paceSleepChunk : 0;
}

void PaceSlept(PollPace& pace, int64_t start, int64_t end) {
  pace.owed = std::max<int64_t>(0, pace.owed - (end - start));
  pace.lastPoll = end;
}

void PaceInput(PollPace& pace, int64_t now) {
  pace.lastInput = now;
  pace.owed = 0;
}
