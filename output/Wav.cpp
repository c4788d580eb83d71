/*
 * Lays out numbers low byte first in a vector and sends it with one fwrite, whatever the machine's
 * own byte order. The header already carries the final sizes, so the sample count must be known
 * before the samples are written.
 */
#include "output/Wav.h"

#include <vector>

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

constexpr uint32_t bytesPerSample = 2;

}  // namespace

bool WriteWavHeader(FILE* stream, uint32_t samples, int sampleRate) {
  const uint32_t dataBytes = samples * bytesPerSample;
  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  // This size leaves out the tag before it and its own 4 bytes: 100 samples make 200 data bytes,
  // 236 here, 244 in the file.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);  // the PCM format chunk's size
  Put16(out, 1);   // PCM
  Put16(out, 1);   // mono
  Put32(out, static_cast<uint32_t>(sampleRate));
  Put32(out, static_cast<uint32_t>(sampleRate) * bytesPerSample);  // bytes a second
  Put16(out, bytesPerSample);                                       // bytes a frame
  Put16(out, 16);                                                   // bits a sample
  PutTag(out, "data");
  Put32(out, dataBytes);
  return std::fwrite(out.data(), 1, out.size(), stream) == out.size();
}

bool WriteWavSamples(FILE* stream, const int16_t* samples, int count) {
  std::vector<uint8_t> out;
  out.reserve(static_cast<size_t>(count) * bytesPerSample);
  // A negative sample keeps its two's complement bits: -2 becomes 0xFFFE, stored as FE FF.
  for (int i = 0; i < count; ++i) Put16(out, static_cast<uint16_t>(samples[i]));
  return std::fwrite(out.data(), 1, out.size(), stream) == out.size();
}
