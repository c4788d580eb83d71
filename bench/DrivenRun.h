#pragma once
// The string the step benchmarks run: the template pulse (1.5 mm, 2 s) at
// dt 0.02 s on n masses, restarted every 8 s of model time (400 steps), so
// that the steps measured always include the pulse's exponential and a string
// in motion, and never a string that the midpoint step's slow growth of its
// fastest modes has run away with over millions of steps. The restart adds
// about 1 ns per step.
#include "display/ProgramString.h"
#include "model/Derivation.h"
#include "model/ModelState.h"
#include "model/Pulse.h"
#include "model/Samples.h"
#include "model/Stepping.h"

inline void StartRun(int16_t n, int16_t method = 1) {
  ResetModelState();
  FillSampleAxis();
  SetDefaults();
  solutionMethod = method;
  massCount = n;
  dt = 0.02;
  pulseAmplitude = 0.0015;
  pulseDuration = 2.0;
  DeriveString();
  InitialState();
}

// The same string driven by the oscillator (1.5 mm at 0.1 Hz) with damping
// 0.05 / s on every mass: the step's damped arithmetic and the drive's sine.
inline void StartDampedRun(int16_t n, int16_t method = 1) {
  StartRun(n, method);
  driveKind = oscillatorDrive;
  driveFrequency = 0.1;
  dampingRate = 0.05;
  InitialState();
}

inline void AdvanceDriven() {
  if (simTime + dt > 8.0) InitialState();
  AdvanceStep();
}
