#pragma once
// The string's sound: each own mode a voice at soundPitchFactor times its
// frequency, as loud as the square root of its energy, so that a standing
// wave is one note, a pulse a chord, a resonance a note that swells and two
// modes near each other beat. With an absorbing end the modes are the fixed
// end's, as the mode plot has them. The pitch is the mode's whatever Go's
// pace: a faster pace changes the loudness sooner, never the notes.
#include "platform/ModeVoices.h"

// Mode 3 of the template string with a fixed end, 0.122 Hz, sounds at 122 Hz.
constexpr double soundPitchFactor = 1000;

// The voices for the mode energies as they stand (modeEnergies, ownModes):
// sqrt(E_n) / loudest of voiceLevel each, loudest being the largest sum of
// sqrt(E_n) the sound is to hold (0: silence).
void ModeVoiceTargets(double loudest, VoiceTargets& targets);
// The sum of sqrt(E_n) over the modes as they stand.
double ModeLoudness();

// The sound during Go (the S key): off at the start.
bool StringSoundOn();
void SwitchStringSound();
// One picture of Go: the string projected on its modes and the voices set;
// the loudness is relative to the loudest moment since the sound was turned
// on (or the run started again), which can only grow.
void SoundStringNow();
// Go's end: the voices fade out.
void QuietStringSound();
// The sound off, as at program start (for the tests' reset).
void ResetStringSound();
