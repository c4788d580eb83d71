/*
 * Refuses a string without standing waves or own modes before anything reaches out, then prints
 * the refreshed mode table.
 */
#include "shell/ModesOutput.h"

#include <cerrno>

#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "model/OwnFrequencies.h"
#include "model/Validation.h"
#include "shell/CommandLine.h"
#include "shell/Complaints.h"

int WriteOwnFrequencies(std::FILE* out, std::FILE* err) {
  if (!FarEndReflects()) {
    Complain(err, std::string(noStandingWaveText) + ": the own frequencies need end=fixed or end=free");
    return usageErrorCode;
  }
  UpdateOwnFrequencies(springConstant, farEnd);
  // One mass is the far end itself: no point of the string moves on its own.
  if (ownModes.count < 1) {
    Complain(err, "a string of one mass has no own mode: it needs n=2 or more");
    return usageErrorCode;
  }
  // Cleared so that a value left by an earlier call cannot pass for this output's error.
  errno = 0;
  bool written = true;
  // Modes count from 1; fprintf's negative result on failure ends the loop there.
  for (int16_t n = 1; n <= ownModes.count && written; ++n)
    written = std::fprintf(out, "%d %.17g\n", n, ownModes.frequency[n]) > 0;
  return FinishAnswer(out, err, written);
}
