#pragma once
// Bounds that keep the solver's indices and conversions inside its tables,
// whatever values the state holds. The model links without the platform, so
// its one Real-to-integer conversion lives here.
#include <cmath>
#include <cstdint>
#include "model/ModelState.h"

// The number of masses the solver works with: massCount bounded to 1..50, so
// that point N+1 is always an entry of the per-point arrays.
inline int16_t ActiveMassCount(StringState& s) {
  if (s.massCount < 1) return 1;
  if (s.massCount > maxMasses) return maxMasses;
  return s.massCount;
}

// Whether a mass, a stiffness or a length can be worked with: above 0 and finite.
inline bool PositiveFinite(Real x) { return x > 0 && std::isfinite(x); }

// Truncation toward zero into int16: NaN gives 0, values beyond the int16
// range saturate, so no non-finite or huge Real is ever cast directly.
inline int16_t TruncToInt16(Real x) {
  if (std::isnan(x)) return 0;
  if (x >= 32767.0) return INT16_MAX;
  if (x <= -32768.0) return INT16_MIN;
  return static_cast<int16_t>(x);
}

// Index into the 401-entry ring that lies `back` entries behind `newest`
// (0 <= back < ringLength), wrapping from 1 to 401.
inline int16_t RingEntryBehind(int16_t newest, int16_t back) {
  int index = newest - back;
  if (index < 1) index += ringLength;
  return static_cast<int16_t>(index);
}
