#pragma once
#include "model/ModelState.h"
// A run of the string as one value: its parameters, the per-point arrays, the
// time, the drive, the far end and its delay ring, the trace buffers, the
// stability watch, the energy balance, the own modes and every cache a stage
// keeps between steps. Point 1 is the driven end, points 2..N move freely,
// point N+1 is the far end; spring i joins i and i+1. Every stage of the model
// is a function of a StringState; a snapshot of a run is a copy of it.
#include <cstddef>
#include <cstdint>
#include "platform/Types.h"

constexpr int16_t maxMasses = 50;
constexpr int16_t pointLast = maxMasses + 1;  // per-point arrays use 1..51
using PointArray = Real[pointLast + 1];       // entry 0 unused
constexpr int16_t ringLength = 401;
constexpr int16_t ringMaxLag = ringLength - 1;  // steps back to the oldest ring entry
constexpr int16_t sampleLength = 201;
constexpr int16_t maxModes = maxMasses - 1;  // one mode per moving point: 49
using ModeArray = Real[maxModes + 1];        // entries 1..count, entry 0 unused

// The drive of point 1: 1 the Gaussian pulse, 2 the oscillator y1 = A sin(2 pi f t)
// from t = 0 for the whole run.
// 3 the hand: while Go runs the driven end follows a pointer.
constexpr int16_t pulseDrive = 1, oscillatorDrive = 2, handDrive = 3;
// The step: 1 midpoint ("Euler"), 2 velocity Verlet.
constexpr int16_t midpointMethod = 1, verletMethod = 2;
// The far end, point N+1: 1 absorbing (point N's state one crossing time late,
// as if the string went on), 2 fixed (held at rest at x = 20 m, y = 0), 3 free
// (a massless ring on a frictionless vertical rod at x = 20 m, level with
// point N). Any other value is taken as absorbing.
constexpr int16_t absorbingEnd = 1, fixedEnd = 2, freeEnd = 3;
// Whether a far end sends a wave back (fixed or free), else it absorbs it.
inline bool FarEndReflects(int16_t end) { return end == fixedEnd || end == freeEnd; }
// The far end of the string (m along it), where a fixed end or a free end's rod stands.
constexpr Real farEndX = 20.0;
// The spring constant of the data screen's template and of SetDefaults, N/m.
constexpr Real defaultSpringConstant = 1.2;
// Traces of the energy balance: 1 work, 2 string, 3 damped, 4 absorbed, 5 residual.
constexpr int16_t balanceTraceCount = 5;

// The string's own modes with the driven end held and the far end fixed or
// free (OwnFrequencies.h).
struct OwnModeTable {
  int16_t count = 0;        // modes in the table: N - 1, or 0 when there are none
  int16_t end = 0;          // fixedEnd or freeEnd: the far end the modes belong to
  Real springConstant = 0;  // k the modes were computed with, N/m
  bool hasShapes = false;   // shape holds the mode shapes (ComputeOwnModes)
  ModeArray omega{};        // angular frequency of mode k, rad/s, ascending in k
  ModeArray frequency{};    // omega / 2 pi, Hz
  // shape[k][i]: mode k's displacement of point i (i = 2..N; every other entry
  // 0), mass-normalised (sum_i mass[i] shape[k][i]^2 = 1), with shape[k][2] > 0.
  Real shape[maxModes + 1][pointLast + 1]{};
  PointArray mass{};        // the point masses the modes were computed with, kg
};
// The string's state in its own modes (ModeEnergies.h).
struct ModeEnergyTable {
  int16_t count = 0;       // modes projected: ownModes.count, 0 without shapes
  ModeArray coordinate{};  // q_k = v_k^T M y, m kg^1/2
  ModeArray rate{};        // q_k' = v_k^T M y', m kg^1/2 / s
  ModeArray energy{};      // E_k = (q_k'^2 + omega_k^2 q_k^2) / 2, J
  Real total = 0;          // the sum of E_k, J
};
// The energy balance of the run so far (EnergyBalance.h).
struct EnergyBalanceRecord {
  Real work = 0;          // J, done by the driven end on spring 1
  Real damped = 0;        // J, taken from the masses by -m gamma v
  Real absorbed = 0;      // J, carried out through spring N into the far end
  Real startEnergy = 0;   // J, the string's energy at t = 0
  // The state the next step's accounting starts from.
  Real drivenX = 0, drivenY = 0;   // point 1
  Real secondX = 0, secondY = 0;   // point 2
  Real farX = 0, farY = 0;         // point N + 1
  Real farPullX = 0, farPullY = 0; // spring N's pull on point N
  Real dampingPower = 0;           // W, 2 gamma times the kinetic energy of points 2..N
};
// Each half's physics and the junction between them (StringPhysics.h).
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
// What the stability watch holds of the run so far (Stability.h): int |y1| dt
// (m s), the largest |y1| (m), and whether the motion has been found unstable.
struct StabilityWatchRecord {
  Real driveIntegral = 0, largestDrive = 0;
  bool unstable = false;
};

// How a drive stands: running, stopping (an oscillator goes on to its next
// pass through 0 and rests there) or held at rest.
constexpr int16_t driveRunning = 0, driveStopping = 1, driveHeld = 2;

// What the drive needs besides the setup's values to place the driven end at
// any time of the run. The oscillator's place is A(t) sin(phi(t)) with the
// phase accumulated over every frequency it ran at:
//   phi(t) = phaseStart + 2 pi f (t - phaseTime),
// so a new f changes the phase's rate, never the phase. A new amplitude is
// reached over a ramp, A(t) going linearly from rampFrom to pulseAmplitude.
struct DriveRecord {
  Real phaseStart = 0;    // rad, the oscillator's phase at phaseTime
  Real phaseTime = 0;     // s
  Real rampFrom = 0;      // m, the amplitude the ramp starts from
  Real rampStart = 0;     // s
  Real rampLength = 0;    // s; 0 when no ramp is under way
  Real pulseStart = 0;    // s, when the pulse's bell began (later once restarted)
  bool pulseRestarted = false;  // a restarted bell rises from restartPlace
  Real restartPlace = 0;  // m
  int16_t state = driveRunning;
  Real stopPhase = 0;     // rad, the pass through 0 a stopping oscillator rests at
  Real heldPlace = 0;     // m, where a held end rests
  bool scheduledOffDone = false;  // driveOffTime has been reached this run
  // The hand: the place it points at, and the driven end's places at the
  // start and the end of the step under way (the end moves linearly between).
  Real handTarget = 0;    // m
  Real handFrom = 0, handTo = 0;  // m
  Real handStepEnd = 0;   // s
};

// The velocity-Verlet step's memory (Verlet.h): the spring pulls T_j
// (j = 1..N) at the end of the last step, which are the forces at the start
// of the next one: one force evaluation a step. pullsForCount is the N they
// were worked out for, 0 when there are none (a run's first step).
struct VerletMemory {
  PointArray pullX{}, pullY{};
  int16_t pullsForCount = 0;
  PointArray inverseMass{};
};

// The midpoint step's work arrays (Midpoint.h): forces at the start and at the
// midpoint, half-step velocities and positions. Fixed storage, so a step
// never allocates.
struct MidpointWork {
  PointArray fx0{}, fy0{}, fx1{}, fy1{};
  PointArray vxHalf{}, vyHalf{}, xHalf{}, yHalf{};
  PointArray inverseMass{};
};

// Room for the eigenvalue solver of the own modes (OwnFrequencies.cpp): its
// 20 KB of tables stay off the stack, which is small in the browser.
struct ModeSolverRoom {
  alignas(16) std::byte bytes[20480];
};

struct StringState {
  // The string and its springs. The constant K of every spring (N/m) and the
  // damping rate gamma (1/s): every mass feels the force -m gamma v, so a
  // mode's energy decays as exp(-gamma t).
  int16_t massCount = 0;
  Real spacing = 0;
  Real leftMass = 0, rightMass = 0;
  Real leftStiffness = 0, rightStiffness = 0;
  Real leftRestLength = 0, rightRestLength = 0;
  Real barWidth = 0;
  Real springConstant = 0;
  Real dampingRate = 0;
  PointArray masses{}, stiffness{}, restLength{};

  // The step: its length and its method.
  Real dt = 0;
  int16_t solutionMethod = 0;

  // The drive (pulseDrive or oscillatorDrive). A mode number n > 0 drives the
  // oscillator at the string's n-th own frequency (set at each run's start);
  // 0 is none.
  int16_t driveKind = 0;
  Real driveFrequency = 0;  // Hz, the oscillator's f
  int16_t driveMode = 0;
  Real pulseAmplitude = 0;  // m, the drive's amplitude A (pulse and oscillator)
  Real pulseDuration = 0;   // s, the pulse's tau
  bool pulseEnded = false;
  // The simulated time at which the drive switches off by itself (s); 0 or
  // below: never.
  Real driveOffTime = 0;
  // The drive's changes during the run (Drive.h).
  DriveRecord drive;

  // The far end and the ring of point N's past states that an absorbing end
  // replays one crossing time late.
  int16_t farEnd = 0;
  int16_t delaySteps = 0;
  Real crossingTime = 0;  // s, the far end's lag behind point N
  int16_t ringIndex = 0;
  RealArray ringX{}, ringY{}, ringVX{}, ringVY{};

  // The motion of every point.
  PointArray posX{}, posY{}, velX{}, velY{}, accX{}, accY{};

  // Time and counters. The time is the number of steps since the run's start
  // times dt, worked out afresh each step, so that it never gathers the
  // rounding of a sum (after 5000 steps of 0.02 s it is 100, not 99.99999999999859).
  int64_t stepCount = 0;
  Real simTime = 0;
  Real sampleTime = 0;  // s, the time of the last trace sample

  // The traces of the two followed points and of the energy balance (in
  // microjoules), sampled together.
  int16_t sampleIndex = 0;
  RealArray sampleAxis{}, trace1{}, trace2{};
  RealArray balanceTraces[balanceTraceCount + 1]{};

  // What the run shows: the graph (plotType), the followed points and their
  // curves (1 y, 2 vy, 3 ay), the steps between frames, and the
  // displacement range of the cartoon and the y graph (mm).
  int16_t plotType = 0;
  int16_t atomIndex1 = 0, atomIndex2 = 0;
  int16_t curveType1 = 0, curveType2 = 0;
  int16_t displayEvery = 0;
  Real graphYMax = 0, graphYMin = 0;

  // What the stages work out and keep.
  StabilityWatchRecord stability;
  EnergyBalanceRecord energyBalance;
  OwnModeTable ownModes;
  ModeEnergyTable modeEnergies;
  StringPhysicsRecord stringPhysics;
  VerletMemory verlet;
  MidpointWork midpoint;
  ModeSolverRoom modeSolver;
};

// The starting values. The per-point arrays, the spacing, the bar width and the
// far-end delay are left alone: they follow from the string data when derived.
void SetDefaults(StringState& s);
void FillSampleAxis(StringState& s);

// Everything zero or false, as at program start (for tests and benchmarks).
void ResetModelState(StringState& s);
