// The speaker: a square wave of the requested pitch through SDL audio, and the
// string's sound (platform/ModeVoices.h) through the same device while no tone
// sounds. With no audio device both are silent, nothing fails, and nothing is
// printed.
#include <dlfcn.h>

#include <atomic>
#include <cstdint>

#include "platform/sdl/WindowState.h"

namespace {

constexpr int sampleRate = 44100;
constexpr int16_t amplitude = 6000;

struct Speaker {
  SDL_AudioDeviceID device = 0;
  bool tried = false;  // opening is tried once; a failure stays silent
  std::atomic<int> hz{0};
  uint32_t phase = 0;  // samples since the tone started (audio thread only)
  VoiceBank voices;    // under the device's lock
  bool voicesPlaying = false;
};

Speaker speaker;

// Runs on SDL's audio thread: half a period high, half low.
void FillAudio(void*, Uint8* stream, int bytes) {
  auto* out = reinterpret_cast<int16_t*>(stream);
  int count = bytes / static_cast<int>(sizeof(int16_t));
  int hz = speaker.hz.load();
  if (hz <= 0) {
    RenderVoices(speaker.voices, out, count);
    return;
  }
  for (int i = 0; i < count; ++i) {
    if (hz <= 0) {
      out[i] = 0;
      continue;
    }
    uint64_t halfPeriods = static_cast<uint64_t>(speaker.phase++) * 2 * static_cast<uint64_t>(hz) / sampleRate;
    out[i] = (halfPeriods % 2 == 0) ? amplitude : static_cast<int16_t>(-amplitude);
  }
}

// The ALSA library, which SDL loads for its ALSA driver, prints every failure
// of its configuration on standard error (eight lines when the machine has no
// sound card). Its error handler is process-wide: loading the library here and
// giving it a handler that prints nothing silences it for SDL's use too. The
// library stays loaded; without it there is nothing to silence.
void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (alsa == nullptr) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler != nullptr) setHandler(SilentAlsaError);
}

bool OpenSpeaker() {
  if (speaker.tried) return speaker.device != 0;
  speaker.tried = true;
  SilenceAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = sampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = FillAudio;
  speaker.device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  return speaker.device != 0;
}

}  // namespace

void StartWindowTone(int hz) {
  if (hz <= 0 || !OpenSpeaker()) return;
  SDL_LockAudioDevice(speaker.device);
  speaker.phase = 0;
  speaker.hz.store(hz);
  SDL_UnlockAudioDevice(speaker.device);
  SDL_PauseAudioDevice(speaker.device, 0);
}

void StopWindowTone() {
  if (speaker.device == 0) return;
  SDL_LockAudioDevice(speaker.device);
  speaker.hz.store(0);
  SDL_UnlockAudioDevice(speaker.device);
  if (!speaker.voicesPlaying) SDL_PauseAudioDevice(speaker.device, 1);
}

// The device runs while the string sounds; silent targets fade out in the
// callback, which then renders silence.
void PlayWindowVoices(const VoiceTargets& targets) {
  bool audible = false;
  for (int i = 0; i < targets.count; ++i) audible = audible || targets.amplitude[i] > 0;
  if (!audible && !speaker.voicesPlaying) return;
  if (!OpenSpeaker()) return;
  SDL_LockAudioDevice(speaker.device);
  SetVoiceTargets(speaker.voices, targets);
  SDL_UnlockAudioDevice(speaker.device);
  speaker.voicesPlaying = true;
  SDL_PauseAudioDevice(speaker.device, 0);
}
