#include "shell/ModesOutput.h"

#include <cerrno>
#include <cstring>

#include "model/ModelState.h"
#include "model/OwnFrequencies.h"
#include "model/Validation.h"
#include "shell/CommandLine.h"

int WriteOwnFrequencies(std::FILE* out, std::FILE* err) {
  if (!FarEndReflects()) {
    std::fprintf(err, "ventaris: %s: the own frequencies need end=fixed or end=free\n", noStandingWaveText);
    return usageErrorCode;
  }
  UpdateOwnFrequencies(springConstant, farEnd);
  errno = 0;
  bool written = true;
  for (int16_t n = 1; n <= ownModes.count && written; ++n)
    written = std::fprintf(out, "%d %.17g\n", n, ownModes.frequency[n]) > 0;
  if (std::fflush(out) == 0 && written && std::ferror(out) == 0) return 0;
  const int cause = errno;
  std::fprintf(err, "ventaris: write error%s%s\n", cause != 0 ? ": " : "", cause != 0 ? std::strerror(cause) : "");
  return writeErrorCode;
}
