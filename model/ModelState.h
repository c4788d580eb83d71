#pragma once
// The string's global state: parameters, per-point arrays, time, the far end's
// delay ring, the trace buffers and the options. Point 1 is the driven end,
// points 2..N move freely, point N+1 is the far end; spring i joins i and i+1.
#include <cstdint>
#include "platform/Types.h"

constexpr int16_t maxMasses = 50;
constexpr int16_t pointLast = maxMasses + 1;  // per-point arrays use 1..51
using PointArray = Real[pointLast + 1];       // entry 0 unused
constexpr int16_t ringLength = 401;
constexpr int16_t ringMaxLag = ringLength - 1;  // steps back to the oldest ring entry
constexpr int16_t sampleLength = 201;

// The string and the pulse.
extern int16_t massCount;
extern Real spacing;
extern Real leftMass, rightMass;
extern Real leftStiffness, rightStiffness;
extern Real leftRestLength, rightRestLength;
extern Real barWidth;
extern Real dt;
extern Real pulseAmplitude;  // m, the drive's amplitude A (pulse and oscillator)
extern Real pulseDuration;   // s, the pulse's tau
extern int16_t delaySteps;
extern Real crossingTime;    // s, the far end's lag behind point N

// The drive of point 1: 1 the Gaussian pulse, 2 the oscillator y1 = A sin(2 pi f t)
// from t = 0 for the whole run. A mode number n > 0 drives the oscillator at
// the string's n-th own frequency (set at each run's start); 0 is none.
// 3 the hand: while Go runs the driven end follows a pointer.
constexpr int16_t pulseDrive = 1, oscillatorDrive = 2, handDrive = 3;
extern int16_t driveKind;
extern Real driveFrequency;  // Hz, the oscillator's f
extern int16_t driveMode;
// The simulated time at which the drive switches off by itself (s); 0 or
// below: never.
extern Real driveOffTime;

// The spring constant K of every spring (N/m) and the damping rate gamma (1/s):
// every mass feels the force -m gamma v, so a mode's energy decays as
// exp(-gamma t).
extern Real springConstant;
extern Real dampingRate;
// The spring constant of the data screen's template and of SetDefaults, N/m.
constexpr Real defaultSpringConstant = 1.2;

// Per-point arrays.
extern PointArray posX, posY, velX, velY, accX, accY;
extern PointArray masses, stiffness, restLength;

// Time and counters. The time is the number of steps since the run's start
// times dt, worked out afresh each step, so that it never gathers the
// rounding of a sum (after 5000 steps of 0.02 s it is 100, not 99.99999999999859).
extern int64_t stepCount;
extern Real simTime;
extern Real sampleTime;  // s, the time of the last trace sample
extern int16_t ringIndex;
extern int16_t sampleIndex;
extern bool pulseEnded;

// 401-entry arrays.
extern RealArray sampleAxis, trace1, trace2;
extern RealArray ringX, ringY, ringVX, ringVY;

// Options.
extern int16_t solutionMethod;  // 1 midpoint ("Euler"), 2 velocity Verlet
constexpr int16_t midpointMethod = 1, verletMethod = 2;
extern int16_t plotType;        // 1 energy graph, 2 time dependencies
extern int16_t atomIndex1, atomIndex2;
extern int16_t curveType1, curveType2;  // 1 y, 2 vy, 3 ay
extern int16_t displayEvery;
// The far end, point N+1: 1 absorbing (point N's state one crossing time late,
// as if the string went on), 2 fixed (held at rest at x = 20 m, y = 0), 3 free
// (a massless ring on a frictionless vertical rod at x = 20 m, level with
// point N). Any other value is taken as absorbing.
constexpr int16_t absorbingEnd = 1, fixedEnd = 2, freeEnd = 3;
extern int16_t farEnd;
// Whether a far end sends a wave back (fixed or free), else it absorbs it.
inline bool FarEndReflects(int16_t end = farEnd) { return end == fixedEnd || end == freeEnd; }

// Displacement range of the cartoon and the y graph, mm.
extern Real graphYMax, graphYMin;

void SetDefaults();
void FillSampleAxis();
// The far end of the string (m along it), where a fixed end or a free end's rod stands.
constexpr Real farEndX = 20.0;

// Everything zero or false, as at program start (for tests and benchmarks).
void ResetModelState();
