#pragma once
// A string driven by the oscillator (or the pulse), with its spring constant,
// damping and far end, started as the data and options screens start a run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include "display/ProgramString.h"
#include "model/Derivation.h"
#include "model/ModelState.h"
#include "model/OwnFrequencies.h"
#include "model/Pulse.h"
#include "model/Samples.h"
#include "model/Stepping.h"

struct DrivenString {
  int16_t n = 30;
  Real leftKg = 0.2, rightKg = 0.2;
  Real k = 1.2;           // N/m
  Real gamma = 0;         // 1/s
  int16_t end = fixedEnd;
  int16_t drive = oscillatorDrive;
  Real frequency = 0.1;   // Hz, when no mode is chosen
  int16_t mode = 0;
  Real amplitudeMm = 1.5;
  Real durationS = 2;     // the pulse's
  Real stepS = 0.02;
};

inline void StartDriven(const DrivenString& s, int16_t method) {
  ResetModelState();
  FillSampleAxis();
  SetDefaults();
  solutionMethod = method;
  farEnd = s.end;
  massCount = s.n;
  leftMass = s.leftKg;
  rightMass = s.rightKg;
  springConstant = s.k;
  dampingRate = s.gamma;
  driveKind = s.drive;
  driveFrequency = s.frequency;
  driveMode = s.mode;
  pulseAmplitude = s.amplitudeMm / 1000;
  pulseDuration = s.durationS;
  dt = s.stepS;
  DeriveString();
  InitialState();
}

// One step as the animation takes it: time first, then the step.
inline void AdvanceDriven() { AdvanceStep(); }

inline void RunUntil(Real seconds) {
  while (simTime < seconds - dt / 2) AdvanceDriven();
}
