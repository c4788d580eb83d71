#include "model/Verlet.h"

#include "model/Damping.h"
#include "model/Drive.h"
#include "model/FarEnds.h"
#include "model/Guards.h"
#include "model/SpringForces.h"

namespace {

// The spring pulls T_j (j = 1..N) at the end of the last step, which are the
// forces at the start of the next one: one force evaluation a step.
// pullsForCount is the N they were worked out for, 0 when there are none (a
// run's first step).
PointArray pullX, pullY;
int16_t pullsForCount = 0;
PointArray inverseMass;

// The driven end at (0, y1) and every spring's pull on the positions as they are.
void AllSpringPulls(int16_t n, Real y1) {
  SpringPull(1, 0, y1, posX[2], posY[2], pullX[1], pullY[1]);
  for (int j = 2; j <= n; ++j) SpringPull(j, posX[j], posY[j], posX[j + 1], posY[j + 1], pullX[j], pullY[j]);
  pullsForCount = n;
}

// Between two steps only the far end moved where the last pulls did not see
// it: an absorbing end is set from the ring after them, a crossing time late,
// where its drift had put it for the pulls. So spring N's pull is worked out
// again. The driven end is stored exactly where the last pulls had it, and a
// fixed or free end is set where the step had already placed it for them, so
// spring 1 and the others keep their pulls. A run's first step, or a new
// number of masses, works out every pull.
void RefreshFarEndPull(int16_t n) {
  if (pullsForCount != n) {
    AllSpringPulls(n, posY[1]);
    return;
  }
  SpringPull(n, posX[n], posY[n], posX[n + 1], posY[n + 1], pullX[n], pullY[n]);
}

// Half a kick of the spring forces, v += (T_i - T_{i-1}) / m dt/2, for the free
// points 2..N; with storeAcceleration the accelerations are kept in accX/accY.
void HalfKick(int16_t n, bool storeAcceleration) {
  for (int i = 2; i <= n; ++i) {
    Real ax = (pullX[i] - pullX[i - 1]) * inverseMass[i];
    Real ay = (pullY[i] - pullY[i - 1]) * inverseMass[i];
    if (storeAcceleration) {
      accX[i] = ax;
      accY[i] = ay;
    }
    velX[i] += ax * dt / 2;
    velY[i] += ay * dt / 2;
  }
}

// The first half of the step: half a kick of the spring forces, preceded by
// half a step of damping alone, v *= exp(-gamma dt/2), when there is damping.
// The damped step keeps the acceleration at its start, F / m - gamma v, in
// accX/accY as the undamped step keeps F / m; one pass over the points.
void KickIn(int16_t n, bool damped, Real dampingFactor) {
  if (!damped) {
    HalfKick(n, true);
    return;
  }
  for (int i = 2; i <= n; ++i) {
    const Real ax = (pullX[i] - pullX[i - 1]) * inverseMass[i];
    const Real ay = (pullY[i] - pullY[i - 1]) * inverseMass[i];
    accX[i] = ax + DampingAcceleration(velX[i]);
    accY[i] = ay + DampingAcceleration(velY[i]);
    velX[i] *= dampingFactor;
    velY[i] *= dampingFactor;
    velX[i] += ax * dt / 2;
    velY[i] += ay * dt / 2;
  }
}

}  // namespace

void ForgetStoredForces() { pullsForCount = 0; }

// Velocity-Verlet step of r'' = F(r) / m for points 2..N+1 (kick, drift, force, kick):
//   v_half = v + a(r) dt/2,  r' = r + v_half dt,  v' = v_half + a(r') dt/2.
// It is symplectic: closed by a fixed or free end, the string keeps a slightly
// shifted energy for ever instead of feeding every mode a little each step.
// An absorbing end is no part of that: its copy of point N, a crossing time
// late, feeds the highest modes a little once the step nears the method's
// limit, so there a run still grows (the template string from dt 0.366 s,
// omega_max dt = 1.79; at dt 0.37 s it is reported at 7,549 s). The step needs
// one force evaluation (the end forces of one step are the start forces of
// the next, but for the absorbing end's last spring). accX/accY keep
// a(r), the acceleration at the start of the step. The force at the end sees
// the driven end at its place for the step's time; it is then stored there, so
// its velocity is the finite difference of the drive over one step. Point N+1
// feels no force (it drifts at its velocity; the far end's rule then sets it).
//
// Damping, r'' = F(r) / m - gamma r', is split around the kicks: half a step
// of damping alone, v *= exp(-gamma dt/2) (its exact solution), before the
// first kick and after the second. The split is symmetric, so the step stays
// second order and time-reversible up to the damping, and the undamped part
// keeps the method's long-run behaviour.
void VerletStep() {
  int16_t n = ActiveMassCount();
  bool damped = Damped();
  Real dampingFactor = damped ? DampingFactor(dt / 2) : 1;
  accX[1] = accY[1] = 0;
  accX[n + 1] = accY[n + 1] = 0;
  RefreshFarEndPull(n);
  for (int i = 2; i <= n + 1; ++i) inverseMass[i] = InverseMass(masses[i]);
  KickIn(n, damped, dampingFactor);
  for (int i = 2; i <= n + 1; ++i) {
    posX[i] += velX[i] * dt;
    posY[i] += velY[i] * dt;
  }
  // A free end drifted at the velocity point N had at the end of the last
  // step, but point N has since had half a kick: the ring is put level with
  // point N again, or the last spring would pull point N across the string
  // (at dt 0.3 the template string's energy would then wander by 80 %). A
  // fixed end drifted at no velocity and stays.
  PlaceReflectingEnd(posX, posY, n);
  Real y1 = MoveDrivenEnd(posX, posY, simTime);
  AllSpringPulls(n, y1);
  HalfKick(n, false);
  if (damped) DampVelocities(n, dampingFactor);
  posX[1] = 0;
  posY[1] = y1;
}
