#include "platform/ModeVoices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The share of the distance to its target an amplitude moves each sample:
// 1 - e^(-1 / (tau fs)).
const double smoothingStep = 1 - std::exp(-1.0 / (voiceSmoothingSeconds * soundSampleRate));

// Below this an amplitude is silence (a 16-bit sample's hundredth).
constexpr double silentAmplitude = 1e-7;

}  // namespace

void SetVoiceTargets(VoiceBank& bank, const VoiceTargets& targets) {
  VoiceTargets& t = bank.targets;
  t.count = std::clamp(targets.count, 0, maxVoices);
  double sum = 0;
  // Voices beyond count keep their pitch and fade out.
  for (int i = 0; i < t.count; ++i) {
    t.hz[i] = targets.hz[i];
    const bool audible = std::isfinite(targets.amplitude[i]) && targets.amplitude[i] > 0 && t.hz[i] > 0 &&
                         t.hz[i] < highestVoiceHz;
    t.amplitude[i] = audible ? targets.amplitude[i] : 0;
    sum += t.amplitude[i];
  }
  for (int i = t.count; i < maxVoices; ++i) t.amplitude[i] = 0;
  if (sum > voiceLevel)
    for (int i = 0; i < t.count; ++i) t.amplitude[i] *= voiceLevel / sum;
}

void RenderVoices(VoiceBank& bank, int16_t* out, int count) {
  const VoiceTargets& t = bank.targets;
  constexpr double turn = 2 * std::numbers::pi;
  for (int s = 0; s < count; ++s) {
    double sample = 0;
    for (int i = 0; i < maxVoices; ++i) {
      double& a = bank.amplitude[i];
      a += (t.amplitude[i] - a) * smoothingStep;
      if (a < silentAmplitude && t.amplitude[i] == 0) {
        a = 0;
        continue;
      }
      sample += a * std::sin(turn * bank.phase[i]);
      bank.phase[i] += t.hz[i] / soundSampleRate;  // a voice fading out keeps its pitch
      bank.phase[i] -= std::floor(bank.phase[i]);
    }
    out[s] = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767));
  }
}

bool VoicesSilent(const VoiceBank& bank) {
  for (int i = 0; i < maxVoices; ++i)
    if (bank.amplitude[i] != 0 || bank.targets.amplitude[i] != 0) return false;
  return true;
}
