#pragma once
// Shared set-up of the model tests: a string stored and derived as the data
// screen does it, and the run advanced as the animation does it.
#include <cstdint>
#include "display/ProgramString.h"
#include "model/Derivation.h"
#include "model/ModelState.h"
#include "model/Pulse.h"
#include "model/Samples.h"
#include "model/Stepping.h"

struct StringData {
  int16_t n;
  Real leftKg, rightKg;
  Real amplitudeMm;
  Real durationS;
  Real stepS;
};

// The data screen's template: N 30, 0.2 kg both halves, 1.5 mm, 2 s, dt 0.02 s.
constexpr StringData templateData{30, 0.2, 0.2, 1.5, 2.0, 0.02};

inline const char* MethodName(int16_t method) { return method == verletMethod ? "Verlet" : "midpoint"; }

// Program start, then the data accepted: parameters stored, string derived,
// a new run begun with the given solution method.
inline void StartRun(const StringData& d, int16_t method = midpointMethod) {
  ResetModelState();
  FillSampleAxis();
  SetDefaults();
  solutionMethod = method;
  leftMass = d.leftKg;
  rightMass = d.rightKg;
  dt = d.stepS;
  pulseAmplitude = d.amplitudeMm / 1000;
  pulseDuration = d.durationS;
  massCount = d.n;
  DeriveString();
  InitialState();
}

// One step as the animation takes it: time first, then the step.
inline void Advance() { AdvanceStep(); }

inline int StepsFor(Real seconds) { return static_cast<int>(seconds / dt + 0.5); }

// Kinetic energy of every point and potential energy of every spring.
inline Real TotalEnergy() {
  Real e = 0;
  for (int16_t i = 1; i <= massCount + 1; ++i) e += KineticEnergy(i);
  for (int16_t i = 1; i <= massCount; ++i) e += SpringEnergy(i);
  return e;
}
