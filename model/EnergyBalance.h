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
extern EnergyBalanceRecord energyBalance;

// work - (string - startEnergy) - damped - absorbed, J.
Real BalanceResidual();

// A new run: everything 0, the state at t = 0 noted (InitialState calls it).
void StartEnergyBalance();
// One step's share of work, damping and absorbed energy (Step calls it).
void AccountEnergyBalance();

// Traces of the balance for the time graphs, in microjoules, sampled with
// trace1 and trace2 (RecordSample): 1 work, 2 string (minus its energy at
// t = 0), 3 damped, 4 absorbed, 5 residual.
constexpr int16_t balanceTraceCount = 5;
extern RealArray balanceTraces[balanceTraceCount + 1];
void SampleEnergyBalance(int16_t index);
// The sample at `from` copied to entry 1, where a new sweep starts.
void CarryBalanceSamples(int16_t from);
