#include "model/Midpoint.h"

#include "model/Damping.h"
#include "model/Drive.h"
#include "model/Guards.h"
#include "model/SpringForces.h"

namespace {

// Work arrays: forces at the start and at the midpoint, half-step velocities
// and positions. Fixed storage, so a step never allocates.
PointArray fx0, fy0, fx1, fy1;
PointArray vxHalf, vyHalf, xHalf, yHalf;
PointArray inverseMass;

// SpringForces fills the forces of points 2..N and the step sets the
// accelerations of points 2..N+1; what is left is cleared: the driven end is
// not accelerated, and the far end feels no spring force.
void ClearStepArrays(int16_t n) {
  accX[1] = accY[1] = 0;
  fx0[1] = fy0[1] = fx1[1] = fy1[1] = 0;
  fx0[n + 1] = fy0[n + 1] = fx1[n + 1] = fy1[n + 1] = 0;
}

// The start of the step: a0 = F(r) / m - gamma v (kept in accX/accY), and the
// half step r_half = r + v dt/2, v_half = v + a0 dt/2. The far end, point
// N + 1, is no damped mass.
void HalfStep(int16_t n, bool damped) {
  for (int i = 2; i <= n + 1; ++i) {
    inverseMass[i] = InverseMass(masses[i]);
    accX[i] = fx0[i] * inverseMass[i];
    accY[i] = fy0[i] * inverseMass[i];
    if (damped && i <= n) {
      accX[i] += DampingAcceleration(velX[i]);
      accY[i] += DampingAcceleration(velY[i]);
    }
    vxHalf[i] = velX[i] + accX[i] * dt / 2;
    xHalf[i] = posX[i] + velX[i] * dt / 2;
    vyHalf[i] = velY[i] + accY[i] * dt / 2;
    yHalf[i] = posY[i] + velY[i] * dt / 2;
  }
}

// The whole step from the midpoint: v' = v + (F(r_half) / m - gamma v_half) dt,
// r' = r + v_half dt.
void FullStep(int16_t n, bool damped) {
  for (int i = 2; i <= n + 1; ++i) {
    Real ax = fx1[i] * inverseMass[i];
    Real ay = fy1[i] * inverseMass[i];
    if (damped && i <= n) {
      ax += DampingAcceleration(vxHalf[i]);
      ay += DampingAcceleration(vyHalf[i]);
    }
    velX[i] += ax * dt;
    posX[i] += vxHalf[i] * dt;
    velY[i] += ay * dt;
    posY[i] += vyHalf[i] * dt;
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
void MidpointStep() {
  int16_t n = ActiveMassCount();
  bool damped = Damped();
  ClearStepArrays(n);
  SpringForces(posX, posY, fx0, fy0, posY[1]);
  HalfStep(n, damped);
  xHalf[1] = 0;
  yHalf[1] = DriveDisplacement(simTime - dt / 2);
  SpringForces(xHalf, yHalf, fx1, fy1, yHalf[1]);
  FullStep(n, damped);
  Real y1 = MoveDrivenEnd(posX, posY, simTime);
  posX[1] = 0;
  posY[1] = y1;
}
