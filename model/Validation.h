#pragma once
#include "model/ModelState.h"
// Whether the values entered on the data screen give a string the model can use.
#include <cstdint>
#include <string>
#include "platform/Types.h"

// The data screen's fields, in template order.
enum DataField : int16_t {
  massCountField = 1,
  leftMassField,
  rightMassField,
  amplitudeField,   // mm, the pulse's and the oscillator's
  durationField,    // s, the pulse's
  timeStepField,
  driveKindField,   // 1 pulse, 2 oscillator
  frequencyField,   // Hz, the oscillator's
  modeField,        // 0 none, n: the n-th own frequency
  springField,      // K, N/m
  dampingField,     // gamma, 1/s
  dataFieldCount = dampingField
};
// The entries as typed, by field (entry 0 unused).
using DataEntryValues = Real[dataFieldCount + 1];

struct StringDataVerdict {
  bool ok = true;
  int16_t field = 0;    // data-screen field at fault (DataField)
  std::string message;  // a plain sentence of at most 80 characters
};

// What an absorbing far end lacks, in the words of its refusals.
extern const char* const noStandingWaveText;  // "There is no standing wave with an absorbing end"

// The message for choosing an absorbing far end on the current string when a
// mode number is chosen (there is no standing wave) or its time step is too
// small for the delay ring, or "" when it is usable.
std::string AbsorbingEndRefusal(StringState& s);

// The stiffest spring constant a time step can follow on masses of at least
// lightestMass: the string's fastest swing, at the angular frequency
// 2 sqrt(K / m), turns by at most half a turn (pi) in a step,
// K <= m (pi / (2 dt))^2. Beyond it the step skips whole swings and no method
// can tell what the string does (N/m).
Real LargestSpringConstant(Real lightestMass, Real step);
// The largest damping the midpoint step can take at a time step: damping alone
// makes it multiply a velocity by 1 - gamma dt + (gamma dt)^2 / 2 a step, which
// shrinks it only while gamma dt < 2 and turns it over past 1; the step keeps
// gamma dt at most 1, where that factor is 1/2 and the motion still decays as
// it should. Verlet damps by the exact exp(-gamma dt) and takes any damping
// (1/s).
Real LargestMidpointDamping(Real step);
// The message for the midpoint step with the damping and the time step in
// use, when it cannot step them, or "".
std::string MidpointDampingRefusal(StringState& s);

// Every entry of the data screen as typed (before conversion), checked in the
// order of the fields with the far end and the method in use; then the checks
// that need two fields: whether the absorbing end's lag fits its ring (time
// step and K), which names the time step, and last what the time step can
// follow (K and the masses; the damping with the midpoint step), which names
// K or the damping.
StringDataVerdict CheckDataEntries(StringState& s, const DataEntryValues& entries);

// The string's first six entries with the template's drive (the pulse, K
// 1.2 N/m, no damping): N, masses in kg, amplitude in mm, duration in s, time
// step in s.
StringDataVerdict CheckStringData(StringState& s, Real massEntry, Real leftMassEntry, Real rightMassEntry,
                                  Real amplitudeMm, Real durationEntry, Real dtEntry);

// A note on an accepted oscillator that the string in use cannot carry, or ""
// when it can (or the drive is the pulse): above the left half's highest
// frequency sqrt(K / m) / pi no wave travels from the driven end; above the
// right half's alone it stops at the middle.
std::string DriveFrequencyNote(StringState& s);

// Whether the method in use can step a string of spring constant k (N/m) and
// damping gamma (1/s) at the time step dt: "" when it can, else the refusal.
// The fastest mode of a chain of masses m on springs k has the angular
// frequency 2 sqrt(k / m); velocity Verlet needs omega_max dt below 2, the
// midpoint step (which feeds the fastest modes a little every step) below
// 0.3. The midpoint step takes the damping explicitly and needs gamma dt at
// most 1. An absorbing far end also needs the crossing time to fit its ring.
std::string StepRefusal(StringState& s, Real k, Real gamma);
// Its two halves: K alone, the damping alone.
std::string SpringRefusal(StringState& s, Real k);
std::string DampingRefusal(StringState& s, Real gamma);
// Whether the oscillator at f (Hz) travels along the string in use (the left
// half carries up to sqrt(K / m) / pi): "" when it does, else the refusal.
std::string FrequencyRefusal(StringState& s, Real f);
