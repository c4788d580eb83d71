#pragma once
// A string of the given masses and spring constant, derived as the data screen
// derives it, for the tests of the own modes.
#include <cstdint>
#include "display/ProgramString.h"
#include "model/Derivation.h"
#include "model/ModelState.h"

struct ModeString {
  int16_t n;
  Real leftKg, rightKg;
  Real k;
  int16_t end;  // fixedEnd or freeEnd
};

inline const char* EndName(int16_t end) { return end == freeEnd ? "free" : "fixed"; }

inline void DeriveModeString(const ModeString& s) {
  ResetModelState();
  SetDefaults();
  massCount = s.n;
  leftMass = s.leftKg;
  rightMass = s.rightKg;
  dt = 0.02;
  farEnd = s.end;
  springConstant = s.k;  // every spring, as the data screen's K sets it
  DeriveString();
}

// A straight string at rest along x with the far end placed as the model holds
// it: a fixed end at 0, a free end's ring level with point N.
inline void PlaceFarEnd() {
  int16_t n = massCount;
  posX[n + 1] = farEndX;
  posY[n + 1] = farEnd == freeEnd ? posY[n] : 0;
  velY[n + 1] = farEnd == freeEnd ? velY[n] : 0;
}

inline void StraightString() {
  for (int16_t i = 1; i <= massCount + 1; ++i) {
    posX[i] = (i - 1) * spacing;
    posY[i] = velX[i] = velY[i] = 0;
  }
  PlaceFarEnd();
}
