/*
 * Turns the string's mode energies into voice amplitudes picture by picture, scaled by a peak
 * loudness kept between calls, so that a decaying string is heard to fade.
 */
#include "display/StringSound.h"

#include <algorithm>
#include <cmath>

#include "model/ModeEnergies.h"
#include "display/ProgramString.h"
#include "model/ModelState.h"
#include "model/OwnFrequencies.h"
#include "platform/System.h"

namespace {

struct LiveSound {
  bool on = false;
  double loudest = 0;
  int64_t lastStep = -1;
};

LiveSound live;

}  // namespace

double ModeLoudness() {
  double sum = 0;
  for (int16_t n = 1; n <= modeEnergies.count; ++n) sum += std::sqrt(std::max(0.0, modeEnergies.energy[n]));
  return sum;
}

void ModeVoiceTargets(double loudest, VoiceTargets& targets) {
  targets.count = std::min<int>(modeEnergies.count, maxVoices);
  for (int n = 1; n <= targets.count; ++n) {
    targets.hz[n - 1] = soundPitchFactor * ownModes.frequency[n];
    const double root = std::sqrt(std::max(0.0, modeEnergies.energy[n]));
    // Roots 2 and 1 with loudest 3 give 2/3 and 1/3 of voiceLevel; the sum stays within voiceLevel
    // while loudest is at least ModeLoudness().
    targets.amplitude[n - 1] = loudest > 0 ? voiceLevel * root / loudest : 0;
  }
}

bool StringSoundOn() { return live.on; }

void SwitchStringSound() {
  live.on = !live.on;
  live.loudest = 0;
  if (!live.on) QuietStringSound();
}

void SoundStringNow() {
  if (!live.on) return;
  if (stepCount < live.lastStep) live.loudest = 0;  // a new run
  live.lastStep = stepCount;
  // The basis comes first: the projection onto it yields the energies read below.
  UpdateModeBasis();
  ProjectStringOnModes();
  live.loudest = std::max(live.loudest, ModeLoudness());
  VoiceTargets targets;
  ModeVoiceTargets(live.loudest, targets);
  PlayVoices(targets);
}

// Leaves live untouched, so a sound still switched on resumes at the next SoundStringNow.
void QuietStringSound() { PlayVoices(VoiceTargets{}); }

void ResetStringSound() { live = LiveSound{}; }
