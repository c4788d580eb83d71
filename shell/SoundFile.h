#pragma once
// The sound of a run as a file: the string in use run from t = 0 to the given
// time, one second of sound for each simulated second, each own mode a voice
// (display/StringSound.h) whose loudness follows its energy step by step, at
// 44.1 kHz, 16-bit, mono, as WAV. The run is made twice: once to find its
// loudest moment, which sounds at the voices' full level, and once to sound.
#include <cstdio>

// The samples a run of the given seconds gives.
double SoundSamples(double seconds);
bool WriteRunSound(FILE* stream, double seconds);
