#include "shell/SoundFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "display/StringSound.h"
#include "model/ModeEnergies.h"
#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "model/RunStart.h"
#include "model/Stability.h"
#include "model/Stepping.h"
#include "output/Progress.h"
#include "output/Wav.h"
#include "platform/ModeVoices.h"

namespace {

// The string from t = 0 with its modes' energies.
void StartSounding() {
  InitialState();
  UpdateModeBasis();
  ProjectStringOnModes();
}

// The sample at which the step after the one in hand ends.
int64_t SampleAtNextStep(int64_t total) {
  return std::min<int64_t>(total, std::llround((stepCount + 1) * dt * soundSampleRate));
}

void NextStep() {
  AdvanceStep();
  ProjectStringOnModes();
  if (stepCount % std::max<int16_t>(1, displayEvery) == 0) MotionUnstable();  // watched as Go watches it
}

// The largest sum of sqrt(E_n) over the run's steps.
double LoudestOver(int64_t total) {
  StartSounding();
  double loudest = ModeLoudness();
  while (SampleAtNextStep(total) < total) {
    NextStep();
    loudest = std::max(loudest, ModeLoudness());
    ReportProgress(simTime / 2);
  }
  return loudest;
}

}  // namespace

double SoundSamples(double seconds) { return std::round(seconds * soundSampleRate); }

bool WriteRunSound(FILE* stream, double seconds) {
  const auto total = static_cast<int64_t>(SoundSamples(seconds));
  if (!WriteWavHeader(stream, static_cast<uint32_t>(total), soundSampleRate)) return false;
  const double loudest = LoudestOver(total);
  StartSounding();
  VoiceBank bank;
  VoiceTargets targets;
  std::vector<int16_t> chunk;
  int64_t written = 0;
  while (written < total) {
    // The energies of this step sound until the next step's.
    ModeVoiceTargets(loudest, targets);
    SetVoiceTargets(bank, targets);
    const int64_t due = SampleAtNextStep(total);
    chunk.resize(static_cast<size_t>(due - written));
    RenderVoices(bank, chunk.data(), static_cast<int>(chunk.size()));
    if (!WriteWavSamples(stream, chunk.data(), static_cast<int>(chunk.size()))) return false;
    written = due;
    if (written < total) NextStep();
    ReportProgress(seconds / 2 + simTime / 2);
  }
  return std::ferror(stream) == 0;
}
