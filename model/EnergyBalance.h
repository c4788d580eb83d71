#pragma once
// The energy balance of a run: what the driven end has put into the string,
// what the string holds, what damping has taken and what has left through an
// absorbing far end. Accumulated once per integration step (Step calls
// AccountEnergyBalance after the far end is set), so that at every moment
//   residual = work - (string - string at t = 0) - damped - absorbed
// is the integrator's own error. The string is the one whose energy the
// graphs, the numbers written out and the stability watch show, StringEnergy
// (Samples.h): the moving points 2..N and the springs 1..N, their motion
// across the string; the driven end and the far end, whose places are given
// from outside the string, are its boundary.
#include <cstdint>
#include "model/ModelState.h"


// work - (string - startEnergy) - damped - absorbed, J.
Real BalanceResidual(StringState& s);

// A new run: everything 0, the state at t = 0 noted (InitialState calls it).
void StartEnergyBalance(StringState& s);
// One step's share of work, damping and absorbed energy (Step calls it).
void AccountEnergyBalance(StringState& s);

// Traces of the balance for the time graphs, in microjoules, sampled with
// trace1 and trace2 (RecordSample): 1 work, 2 string (minus its energy at
// t = 0), 3 damped, 4 absorbed, 5 residual.
void SampleEnergyBalance(StringState& s, int16_t index);
// The sample at `from` copied to entry 1, where a new sweep starts.
void CarryBalanceSamples(StringState& s, int16_t from);
