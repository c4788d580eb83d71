#pragma once
// The string's sound: a bank of sine voices, one for each own mode, each at a
// pitch and a loudness that the program sets as the string moves, rendered as
// 16-bit samples. The window's audio callback, the browser's audio and the
// sound file all render through RenderVoices, so that they sound alike.
//
// A voice's amplitude follows its target through a one-pole smoothing of
// voiceSmoothingSeconds, the same for every voice, so that a jump of a mode's
// energy, the sound turned on or off, or Go's start and end never click. The
// targets' sum is held at most voiceLevel of full scale; every amplitude being
// the same weighted mean of earlier targets, the amplitudes' sum is too, and
// no sample can clip. A phase accumulated per voice keeps a voice continuous
// when its pitch changes.
#include <cstdint>

constexpr int soundSampleRate = 44100;
constexpr int maxVoices = 64;
constexpr double voiceSmoothingSeconds = 0.02;
constexpr double voiceLevel = 0.8;  // of full scale, headroom for nothing else
// Voices above this are left silent: beyond hearing, and near the rate's limit.
constexpr double highestVoiceHz = 18000;

struct VoiceTargets {
  int count = 0;
  double hz[maxVoices] = {};
  double amplitude[maxVoices] = {};  // shares of full scale; the sum is held at voiceLevel at most
};

struct VoiceBank {
  VoiceTargets targets;
  double amplitude[maxVoices] = {};
  double phase[maxVoices] = {};  // in turns, 0 to 1
};

// Takes new targets (a voice not in them fades out); a sum above voiceLevel
// is scaled down to it.
void SetVoiceTargets(VoiceBank& bank, const VoiceTargets& targets);
// Fills count samples at soundSampleRate, the amplitudes moving towards the
// targets sample by sample.
void RenderVoices(VoiceBank& bank, int16_t* out, int count);
// Whether every voice has faded out (and the targets are silent).
bool VoicesSilent(const VoiceBank& bank);
