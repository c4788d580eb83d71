#pragma once
// The string's physics in numbers: what each half of the discrete string is as
// a continuous string (tension, mass per length, wave speed, impedance), what
// its junction reflects and transmits, and the highest frequency each half
// carries. Filled from the derived string when it is accepted.
#include "model/ModelState.h"
#include "model/OwnFrequencies.h"

struct HalfPhysics {
  Real pointMass = 0;         // m, kg
  Real tension = 0;           // T = k h, N
  Real massPerLength = 0;     // mu = m / h, kg/m
  Real waveSpeed = 0;         // v = h sqrt(k / m) = sqrt(T / mu), m/s
  Real impedance = 0;         // Z = sqrt(k m) = sqrt(T mu), kg/s
  Real highestFrequency = 0;  // sqrt(k / m) / pi, Hz
};

struct StringPhysicsRecord {
  Real springConstant = 0;  // k, N/m
  Real spacing = 0;         // h, m
  HalfPhysics left, right;
  // Amplitude ratios for a wave running from the left half into the right:
  // reflected (Z1 - Z2) / (Z1 + Z2), transmitted 2 Z1 / (Z1 + Z2).
  Real reflection = 0, transmission = 0;
};
extern StringPhysicsRecord stringPhysics;

// From the derived string: spacing h, the left half's mass masses[1] and the
// right half's masses[N+1], and the spring constant k of every spring. A
// quantity that has no meaning (a mass or k not positive and finite, no
// spacing) is 0, and so are the junction's ratios when an impedance is.
void ComputeStringPhysics(Real k);
