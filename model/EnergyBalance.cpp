#include "model/EnergyBalance.h"

#include "model/Damping.h"
#include "model/Guards.h"
#include "model/Samples.h"
#include "model/SpringForces.h"



namespace {

constexpr Real microjoulesPerJoule = 1e6;

// The force -m gamma v takes m gamma v^2 from each point: 2 gamma times the
// kinetic energy it has.
Real DampingPower(StringState& s) { return Damped(s) ? 2 * s.dampingRate * StringKineticEnergy(s) : 0; }

// Spring N's pull on point N where the string stands now.
void FarSpringPull(StringState& s, int16_t n, Real& pullX, Real& pullY) {
  SpringPull(s, n, s.posX[n], s.posY[n], s.posX[n + 1], s.posY[n + 1], pullX, pullY);
}

// Notes where the boundary stands after a step (or at t = 0), with spring N's
// pull there.
void NoteBoundary(StringState& s, int16_t n, Real farPullX, Real farPullY) {
  EnergyBalanceRecord& b = s.energyBalance;
  b.drivenX = s.posX[1];
  b.drivenY = s.posY[1];
  b.secondX = s.posX[2];
  b.secondY = s.posY[2];
  b.farX = s.posX[n + 1];
  b.farY = s.posY[n + 1];
  b.farPullX = farPullX;
  b.farPullY = farPullY;
  b.dampingPower = DampingPower(s);
}

// The driven end moves from its old place to its new one while point 2
// stands at (x2, y2): spring 1's energy K |r2 - r1|^2 / 2 changes by exactly
// -(T(old) + T(new)) / 2 . (r1' - r1), with T its pull on point 1; that is
// the work the drive does on the string. Both methods see the driven end
// move across the step while point 2 moves too: Verlet's half kicks on either
// side of a drift use the end's old and its new place, and the midpoint step
// takes the end at the step's start and at its half. So point 2 is taken
// halfway between its places, which makes the formula the midpoint rule of
// the drive's power K (r1 - r2) . r1' over the step, exact to dt^3 a step: the
// residual then shrinks as dt^2 (a point 2 taken at either end of the step
// leaves an error of order dt).
Real DriveWork(StringState& s, Real x2, Real y2) {
  const EnergyBalanceRecord& b = s.energyBalance;
  Real oldX = 0, oldY = 0, newX = 0, newY = 0;
  SpringPull(s, 1, b.drivenX, b.drivenY, x2, y2, oldX, oldY);
  SpringPull(s, 1, s.posX[1], s.posY[1], x2, y2, newX, newY);
  return -0.5 * ((oldX + newX) * (s.posX[1] - b.drivenX) + (oldY + newY) * (s.posY[1] - b.drivenY));
}

// The far end moves along its path during the step and is set at its end;
// the energy it takes is -integral T_N . dr_{N+1}, spring N's pull on point N
// against the far end's move, by the trapezoid over the step. A fixed end
// does not move and a free end's ring moves only across a level spring: both
// take nothing. pullX, pullY: spring N's pull at the step's end. A spring of
// zero rest length carries the motion across the string alone, as the
// string's energy counts it (Samples.h): the far end's move along the string,
// the rounding of its place, is no part of it.
Real FarEndOutflow(StringState& s, int16_t n, Real pullX, Real pullY) {
  const EnergyBalanceRecord& b = s.energyBalance;
  const Real across = -0.5 * (b.farPullY + pullY) * (s.posY[n + 1] - b.farY);
  if (s.restLength[n] == 0) return across;
  return across - 0.5 * (b.farPullX + pullX) * (s.posX[n + 1] - b.farX);
}

}  // namespace

Real BalanceResidual(StringState& s) {
  const EnergyBalanceRecord& b = s.energyBalance;
  return b.work - (StringEnergy(s) - b.startEnergy) - b.damped - b.absorbed;
}

void StartEnergyBalance(StringState& s) {
  s.energyBalance = EnergyBalanceRecord{};
  s.energyBalance.startEnergy = StringEnergy(s);
  const int16_t n = ActiveMassCount(s);
  Real pullX = 0, pullY = 0;
  FarSpringPull(s, n, pullX, pullY);
  NoteBoundary(s, n, pullX, pullY);
}

// The power m gamma v^2 that damping takes, by the trapezoid over the step.
void AccountEnergyBalance(StringState& s) {
  const int16_t n = ActiveMassCount(s);
  EnergyBalanceRecord& b = s.energyBalance;
  // Point 2 halfway through the step, while the driven end moves.
  b.work += DriveWork(s, b.secondX + 0.5 * (s.posX[2] - b.secondX), b.secondY + 0.5 * (s.posY[2] - b.secondY));
  Real pullX = 0, pullY = 0;
  FarSpringPull(s, n, pullX, pullY);
  b.absorbed += FarEndOutflow(s, n, pullX, pullY);
  const Real oldPower = b.dampingPower;
  NoteBoundary(s, n, pullX, pullY);
  b.damped += 0.5 * (oldPower + b.dampingPower) * s.dt;
}

void SampleEnergyBalance(StringState& s, int16_t index) {
  if (index < 1 || index > sampleLength) return;
  const EnergyBalanceRecord& b = s.energyBalance;
  const Real stored = StringEnergy(s) - b.startEnergy;
  s.balanceTraces[1][index] = b.work * microjoulesPerJoule;
  s.balanceTraces[2][index] = stored * microjoulesPerJoule;
  s.balanceTraces[3][index] = b.damped * microjoulesPerJoule;
  s.balanceTraces[4][index] = b.absorbed * microjoulesPerJoule;
  s.balanceTraces[5][index] = (b.work - stored - b.damped - b.absorbed) * microjoulesPerJoule;
}

void CarryBalanceSamples(StringState& s, int16_t from) {
  if (from < 1 || from > sampleLength) return;
  for (int16_t t = 1; t <= balanceTraceCount; ++t) s.balanceTraces[t][1] = s.balanceTraces[t][from];
}
