#include "model/Midpoint.h"

#include "model/Damping.h"
#include "model/Drive.h"
#include "model/Guards.h"
#include "model/SpringForces.h"

namespace {

// SpringForces fills the forces of points 2..N and the step sets the
// accelerations of points 2..N+1; what is left is cleared: the driven end is
// not accelerated, and the far end feels no spring force.
void ClearStepArrays(StringState& s, int16_t n) {
  s.accX[1] = s.accY[1] = 0;
  s.midpoint.fx0[1] = s.midpoint.fy0[1] = s.midpoint.fx1[1] = s.midpoint.fy1[1] = 0;
  s.midpoint.fx0[n + 1] = s.midpoint.fy0[n + 1] = s.midpoint.fx1[n + 1] = s.midpoint.fy1[n + 1] = 0;
}

// The start of the step: a0 = F(r) / m - gamma v (kept in accX/accY), and the
// half step r_half = r + v dt/2, v_half = v + a0 dt/2. The far end, point
// N + 1, is no damped mass.
void HalfStep(StringState& s, int16_t n, bool damped) {
  // The step and the damping in locals: the loop writes into the state, which
  // would otherwise make every iteration read them again.
  const Real step = s.dt, gamma = s.dampingRate;
  for (int i = 2; i <= n + 1; ++i) {
    s.midpoint.inverseMass[i] = InverseMass(s.masses[i]);
    s.accX[i] = s.midpoint.fx0[i] * s.midpoint.inverseMass[i];
    s.accY[i] = s.midpoint.fy0[i] * s.midpoint.inverseMass[i];
    if (damped && i <= n) {
      s.accX[i] += -gamma * s.velX[i];
      s.accY[i] += -gamma * s.velY[i];
    }
    s.midpoint.vxHalf[i] = s.velX[i] + s.accX[i] * step / 2;
    s.midpoint.xHalf[i] = s.posX[i] + s.velX[i] * step / 2;
    s.midpoint.vyHalf[i] = s.velY[i] + s.accY[i] * step / 2;
    s.midpoint.yHalf[i] = s.posY[i] + s.velY[i] * step / 2;
  }
}

// The whole step from the midpoint: v' = v + (F(r_half) / m - gamma v_half) dt,
// r' = r + v_half dt.
void FullStep(StringState& s, int16_t n, bool damped) {
  // The step and the damping in locals: the loop writes into the state, which
  // would otherwise make every iteration read them again.
  const Real step = s.dt, gamma = s.dampingRate;
  for (int i = 2; i <= n + 1; ++i) {
    Real ax = s.midpoint.fx1[i] * s.midpoint.inverseMass[i];
    Real ay = s.midpoint.fy1[i] * s.midpoint.inverseMass[i];
    if (damped && i <= n) {
      ax += -gamma * s.midpoint.vxHalf[i];
      ay += -gamma * s.midpoint.vyHalf[i];
    }
    s.velX[i] += ax * step;
    s.posX[i] += s.midpoint.vxHalf[i] * step;
    s.velY[i] += ay * step;
    s.posY[i] += s.midpoint.vyHalf[i] * step;
  }
}

}  // namespace

// Second-order midpoint step of r'' = F(r, t) / m - gamma r' for points 2..N+1
// over the step from t0 = simTime - dt to simTime:
//   a0 = F(r, t0) / m - gamma v,  r_half = r + v dt/2,  v_half = v + a0 dt/2,
//   v' = v + (F(r_half, t0 + dt/2) / m - gamma v_half) dt,  r' = r + v_half dt.
// The driven end is part of the force: the first evaluation sees it where the
// last step left it, y1(t0), and the second at y1(t0 + dt/2). Taking it at
// any other time (the step's end, say) integrates a string driven a fraction
// of a step early, which makes the method first order as soon as the end
// moves.
// accX/accY keep a0, the acceleration at the start of the step. Point N+1 feels
// no force here: it moves on at its velocity, and the far end's rule then sets
// it. That drift already puts a reflecting end where it belongs at the half
// step, so it is not placed again: a fixed end rests at (20 m, 0) with no
// velocity, and a free end starts the step level with point N and with point
// N's velocity, so its half-step place is point N's height to the last bit.
// Last, the driven end is stored at its place for simTime, so its velocity is
// the finite difference of the drive over the step.
void MidpointStep(StringState& s) {
  int16_t n = ActiveMassCount(s);
  bool damped = Damped(s);
  ClearStepArrays(s, n);
  SpringForces(s, s.posX, s.posY, s.midpoint.fx0, s.midpoint.fy0, s.posY[1]);
  HalfStep(s, n, damped);
  s.midpoint.xHalf[1] = 0;
  s.midpoint.yHalf[1] = DriveDisplacement(s, s.simTime - s.dt / 2);
  SpringForces(s, s.midpoint.xHalf, s.midpoint.yHalf, s.midpoint.fx1, s.midpoint.fy1, s.midpoint.yHalf[1]);
  FullStep(s, n, damped);
  Real y1 = MoveDrivenEnd(s, s.posX, s.posY, s.simTime);
  s.posX[1] = 0;
  s.posY[1] = y1;
}
