#pragma once
// Whether the values entered on the data screen give a string the model can use.
#include <cstdint>
#include <string>
#include "platform/Types.h"

struct StringDataVerdict {
  bool ok = true;
  int16_t field = 0;    // data-screen field at fault: 1 N, 2 left mass, 3 right mass,
                        // 4 amplitude (mm), 5 duration, 6 time step
  std::string message;  // a plain sentence of at most 80 characters
};

// The message for choosing an absorbing far end on the current string when its
// time step is too small for the delay ring, or "" when it is usable.
std::string AbsorbingEndRefusal();

// Entries as typed (before conversion): N, masses in kg, amplitude in mm,
// duration in s, time step in s (its absolute value is used).
StringDataVerdict CheckStringData(Real massEntry, Real leftMassEntry, Real rightMassEntry,
                                  Real amplitudeMm, Real durationEntry, Real dtEntry);
