// The string's sound as a WAV through the command line: its format, a
// standing wave's one note at the factor times its own frequency, a pulse's
// chord of the modes its mode energies hold, loud as the roots of their
// energies, and never a clipped sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "display/StringSound.h"
#include "model/ModeEnergies.h"
#include "model/OwnFrequencies.h"
#include "shell/BatchCommand.h"
#include "shell/CommandLine.h"
#include "tests/shell/ProgramRun.h"

namespace {

using SoundFile = ProgramRun;

struct Wav {
  int rate = 0, channels = 0, bits = 0;
  std::vector<int16_t> samples;
};

uint32_t Le(const std::string& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + i]);
  return v;
}

Wav ReadWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Wav wav;
  if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 8, "WAVEfmt ") != 0 || b.compare(36, 4, "data") != 0)
    return wav;
  if (Le(b, 4, 4) != b.size() - 8 || Le(b, 20, 2) != 1) return wav;
  wav.channels = static_cast<int>(Le(b, 22, 2));
  wav.rate = static_cast<int>(Le(b, 24, 4));
  wav.bits = static_cast<int>(Le(b, 34, 2));
  const uint32_t bytes = Le(b, 40, 4);
  if (bytes != b.size() - 44) return wav;
  wav.samples.resize(bytes / 2);
  for (size_t i = 0; i < wav.samples.size(); ++i) wav.samples[i] = static_cast<int16_t>(Le(b, 44 + 2 * i, 2));
  return wav;
}

// The amplitude of the component at hz in the samples [from, from + count),
// under a Hann window (Goertzel's recurrence).
double AmplitudeAt(const Wav& wav, double hz, size_t from, size_t count) {
  const double w = 2 * std::numbers::pi * hz / wav.rate;
  const double c = 2 * std::cos(w);
  double s1 = 0, s2 = 0, windowSum = 0;
  for (size_t i = 0; i < count; ++i) {
    const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (count - 1));
    windowSum += hann;
    const double s = hann * wav.samples[from + i] + c * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
  return 2 * std::sqrt(std::max(0.0, power)) / windowSum;
}

// The frequency of the spectrum's highest peak from lo to hi Hz: a scan in
// steps of step Hz, then one of a fiftieth of that around the best.
double PeakFrequency(const Wav& wav, double lo, double hi, double step, size_t from, size_t count) {
  double best = lo, bestAmplitude = -1;
  for (double f = lo; f <= hi; f += step) {
    const double a = AmplitudeAt(wav, f, from, count);
    if (a > bestAmplitude) bestAmplitude = a, best = f;
  }
  const double centre = best;
  for (double f = centre - step; f <= centre + step; f += step / 50) {
    const double a = AmplitudeAt(wav, f, from, count);
    if (a > bestAmplitude) bestAmplitude = a, best = f;
  }
  return best;
}

std::string Folder() {
  const std::string folder = std::string(VENTARIS_TEST_OUTPUT) + "/sound";
  std::filesystem::create_directories(folder);
  return folder;
}

int WriteWav(const std::string& setup, const std::string& path, const char* to) {
  const char* argv[] = {"ventaris", "--setup", setup.c_str(), "--wav", path.c_str(), "--to", to};
  const int answer = AnswerRunOptions(7, argv, stderr, "");
  return answer != -1 ? answer : RunBatchCommand();
}

int16_t Loudest(const Wav& wav) {
  int loudest = 0;
  for (int16_t s : wav.samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
  return static_cast<int16_t>(loudest);
}

TEST_F(SoundFile, AStandingWaveIsOneNoteAtTheFactorTimesItsFrequency) {
  const std::string path = Folder() + "/mode3.wav";
  ASSERT_EQ(WriteWav("end=fixed drive=sine mode=3 method=verlet", path, "40"), 0);
  const Wav wav = ReadWav(path);
  ASSERT_EQ(wav.rate, 44100);
  ASSERT_EQ(wav.channels, 1);
  ASSERT_EQ(wav.bits, 16);
  ASSERT_EQ(wav.samples.size(), 40u * 44100) << "one second of sound a simulated second";
  const double expected = soundPitchFactor * ownModes.frequency[3];
  // The last four seconds, scanned over the whole string's range of notes.
  const size_t count = 4 * 44100;
  const double peak = PeakFrequency(wav, 20, 1000, 1, wav.samples.size() - count, count);
  EXPECT_NEAR(peak, expected, 0.005 * expected) << "f_3 = " << ownModes.frequency[3] << " Hz";
  EXPECT_LT(Loudest(wav), 32767) << "no sample clips";
  EXPECT_GT(Loudest(wav), 32767 / 2) << "the loudest moment sounds near the voices' full level";
  EXPECT_EQ(wav.samples[0], 0) << "the sound fades in";
}

TEST_F(SoundFile, APulseIsAChordOfTheModesItsEnergiesHold) {
  const std::string path = Folder() + "/pulse.wav";
  ASSERT_EQ(WriteWav("end=fixed method=verlet", path, "20"), 0);
  const Wav wav = ReadWav(path);
  ASSERT_EQ(wav.samples.size(), 20u * 44100);
  EXPECT_LT(Loudest(wav), 32767) << "no sample clips";
  // With a fixed end and no damping each mode keeps its energy: the last
  // second's amplitudes stand as the roots of the energies the run ends with.
  ASSERT_GT(modeEnergies.count, 5);
  int strongest = 1;
  for (int n = 1; n <= modeEnergies.count; ++n)
    if (modeEnergies.energy[n] > modeEnergies.energy[strongest]) strongest = n;
  const size_t count = 44100;
  const size_t from = wav.samples.size() - count;
  const double top = AmplitudeAt(wav, soundPitchFactor * ownModes.frequency[strongest], from, count);
  ASSERT_GT(top, 1000) << "mode " << strongest << " sounds";
  for (int n = 1; n <= modeEnergies.count; ++n) {
    const double share = std::sqrt(modeEnergies.energy[n] / modeEnergies.energy[strongest]);
    if (share < 0.1) continue;  // below the leakage of the strong modes' windows
    const double heard = AmplitudeAt(wav, soundPitchFactor * ownModes.frequency[n], from, count) / top;
    EXPECT_NEAR(heard, share, 0.05) << "mode " << n;
  }
  // Between two neighbouring loud modes there is no note.
  const double between = soundPitchFactor * (ownModes.frequency[strongest] + ownModes.frequency[strongest + 1]) / 2;
  EXPECT_LT(AmplitudeAt(wav, between, from, count), 0.05 * top);
}

TEST_F(SoundFile, RefusedRequests) {
  struct Case {
    const char* what;
    std::vector<const char*> args;
  };
  const Case cases[] = {
      {"no end", {"--wav", "x.wav"}},
      {"a picture's option", {"--wav", "x.wav", "--to", "1", "--width", "800"}},
      {"two outputs", {"--wav", "x.wav", "--to", "1", "--csv", "y.csv"}},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv = {"ventaris"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(AnswerRunOptions(static_cast<int>(argv.size()), argv.data(), stderr, ""), usageErrorCode) << c.what;
  }
  const std::string path = Folder() + "/long.wav";
  EXPECT_EQ(WriteWav("", path, "1e6"), usageErrorCode) << "past the size limit";
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
