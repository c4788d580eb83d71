#pragma once
// A sound as a WAV file: RIFF, one PCM format chunk (mono, 16-bit, the given
// rate) and the data chunk, every number little-endian.
#include <cstdint>
#include <cstdio>

// The 44-byte header of a file that holds the given number of samples.
bool WriteWavHeader(FILE* stream, uint32_t samples, int sampleRate);
// Samples after the header.
bool WriteWavSamples(FILE* stream, const int16_t* samples, int count);
