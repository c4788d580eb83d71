#include "model/Verlet.h"

#include "model/Damping.h"
#include "model/Drive.h"
#include "model/FarEnds.h"
#include "model/Guards.h"
#include "model/SpringForces.h"

namespace {

// The driven end at (0, y1) and every spring's pull on the positions as they are.
void AllSpringPulls(StringState& s, int16_t n, Real y1) {
  SpringPull(s, 1, 0, y1, s.posX[2], s.posY[2], s.verlet.pullX[1], s.verlet.pullY[1]);
  for (int j = 2; j <= n; ++j) SpringPull(s, j, s.posX[j], s.posY[j], s.posX[j + 1], s.posY[j + 1], s.verlet.pullX[j], s.verlet.pullY[j]);
  s.verlet.pullsForCount = n;
}

// Between two steps only the far end moved where the last pulls did not see
// it: an absorbing end is set from the ring after them, a crossing time late,
// where its drift had put it for the pulls. So spring N's pull is worked out
// again. The driven end is stored exactly where the last pulls had it, and a
// fixed or free end is set where the step had already placed it for them, so
// spring 1 and the others keep their pulls. A run's first step, or a new
// number of masses, works out every pull.
void RefreshFarEndPull(StringState& s, int16_t n) {
  if (s.verlet.pullsForCount != n) {
    AllSpringPulls(s, n, s.posY[1]);
    return;
  }
  SpringPull(s, n, s.posX[n], s.posY[n], s.posX[n + 1], s.posY[n + 1], s.verlet.pullX[n], s.verlet.pullY[n]);
}

// Half a kick of the spring forces, v += (T_i - T_{i-1}) / m dt/2, for the free
// points 2..N; with storeAcceleration the accelerations are kept in accX/accY.
void HalfKick(StringState& s, int16_t n, bool storeAcceleration) {
  const Real step = s.dt;  // a local: the loops write into the state
  for (int i = 2; i <= n; ++i) {
    Real ax = (s.verlet.pullX[i] - s.verlet.pullX[i - 1]) * s.verlet.inverseMass[i];
    Real ay = (s.verlet.pullY[i] - s.verlet.pullY[i - 1]) * s.verlet.inverseMass[i];
    if (storeAcceleration) {
      s.accX[i] = ax;
      s.accY[i] = ay;
    }
    s.velX[i] += ax * step / 2;
    s.velY[i] += ay * step / 2;
  }
}

// The first half of the step: half a kick of the spring forces, preceded by
// half a step of damping alone, v *= exp(-gamma dt/2), when there is damping.
// The damped step keeps the acceleration at its start, F / m - gamma v, in
// accX/accY as the undamped step keeps F / m; one pass over the points.
void KickIn(StringState& s, int16_t n, bool damped, Real dampingFactor) {
  // The step and the damping in locals: the loop writes into the state, which
  // would otherwise make every iteration read them again.
  const Real step = s.dt, gamma = s.dampingRate;
  if (!damped) {
    HalfKick(s, n, true);
    return;
  }
  for (int i = 2; i <= n; ++i) {
    const Real ax = (s.verlet.pullX[i] - s.verlet.pullX[i - 1]) * s.verlet.inverseMass[i];
    const Real ay = (s.verlet.pullY[i] - s.verlet.pullY[i - 1]) * s.verlet.inverseMass[i];
    s.accX[i] = ax + -gamma * s.velX[i];
    s.accY[i] = ay + -gamma * s.velY[i];
    s.velX[i] *= dampingFactor;
    s.velY[i] *= dampingFactor;
    s.velX[i] += ax * step / 2;
    s.velY[i] += ay * step / 2;
  }
}

}  // namespace

void ForgetStoredForces(StringState& s) { s.verlet.pullsForCount = 0; }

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
void VerletStep(StringState& s) {
  int16_t n = ActiveMassCount(s);
  bool damped = Damped(s);
  const Real step = s.dt;
  Real dampingFactor = damped ? DampingFactor(s, s.dt / 2) : 1;
  s.accX[1] = s.accY[1] = 0;
  s.accX[n + 1] = s.accY[n + 1] = 0;
  RefreshFarEndPull(s, n);
  for (int i = 2; i <= n + 1; ++i) s.verlet.inverseMass[i] = InverseMass(s.masses[i]);
  KickIn(s, n, damped, dampingFactor);
  for (int i = 2; i <= n + 1; ++i) {
    s.posX[i] += s.velX[i] * step;
    s.posY[i] += s.velY[i] * step;
  }
  // A free end drifted at the velocity point N had at the end of the last
  // step, but point N has since had half a kick: the ring is put level with
  // point N again, or the last spring would pull point N across the string
  // (at dt 0.3 the template string's energy would then wander by 80 %). A
  // fixed end drifted at no velocity and stays.
  PlaceReflectingEnd(s, s.posX, s.posY, n);
  Real y1 = MoveDrivenEnd(s, s.posX, s.posY, s.simTime);
  AllSpringPulls(s, n, y1);
  HalfKick(s, n, false);
  if (damped) DampVelocities(s, n, dampingFactor);
  s.posX[1] = 0;
  s.posY[1] = y1;
}
