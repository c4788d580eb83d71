// The rows of a run's numbers: one CSV row of the model's state, each number
// the shortest decimal text that reads back as the same double.
#include "output/RunRows.h"

#include <cstdint>
#include <cstdio>

#include "model/EnergyBalance.h"
#include "model/Guards.h"
#include "model/ModeEnergies.h"
#include "model/ModelState.h"
#include "model/Samples.h"
#include "output/NumberText.h"

namespace {

constexpr int rowNumbers = pointLast + 6;  // t, y1 ... y51, ke, pe, work, damped, absorbed

}  // namespace

// The points are named by their numbers on the screens: y0 the driven end,
// y1 ... yN the masses, yN the far end.
void WriteCsvHeader(FILE* stream, StringState& s) {
  std::fputs("t", stream);
  for (int k = 0; k <= ActiveMassCount(s); ++k) std::fprintf(stream, ",y%d", k);
  std::fputs(",ke,pe,work,damped,absorbed\n", stream);
}

void WriteCsvRow(FILE* stream, StringState& s) {
  char row[rowNumbers * numberRoom];
  const int16_t n = ActiveMassCount(s);
  char* out = PutNumber(row, s.simTime, ',');
  for (int16_t i = 1; i <= n + 1; ++i) out = PutNumber(out, 1000 * s.posY[i], ',');
  // The string's energy as the balance counts it, so that from the row alone
  // work - (ke + pe - the first row's) - damped - absorbed is its residual.
  out = PutNumber(out, StringKineticEnergy(s), ',');
  out = PutNumber(out, StringPotentialEnergy(s), ',');
  out = PutNumber(out, s.energyBalance.work, ',');
  out = PutNumber(out, s.energyBalance.damped, ',');
  out = PutNumber(out, s.energyBalance.absorbed, '\n');
  std::fwrite(row, 1, static_cast<size_t>(out - row), stream);
}

void WriteModesCsvHeader(FILE* stream, StringState& s) {
  std::fputs("t", stream);
  for (int k = 1; k <= s.ownModes.count; ++k) std::fprintf(stream, ",e%d", k);
  std::fputs("\n", stream);
}

void WriteModesCsvRow(FILE* stream, StringState& s) {
  char row[(maxModes + 1) * numberRoom];
  ProjectStringOnModes(s);
  char* out = PutNumber(row, s.simTime, s.modeEnergies.count > 0 ? ',' : '\n');
  for (int16_t k = 1; k <= s.modeEnergies.count; ++k)
    out = PutNumber(out, s.modeEnergies.energy[k], k < s.modeEnergies.count ? ',' : '\n');
  std::fwrite(row, 1, static_cast<size_t>(out - row), stream);
}
