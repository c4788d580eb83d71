#include "model/Stepping.h"

#include <cmath>
#include "model/Guards.h"
#include "model/Pulse.h"
#include "model/Stability.h"

namespace {

// Work arrays of the midpoint step: forces at the start and at the midpoint,
// half-step velocities and positions. Fixed storage, so a step never allocates.
PointArray fx0, fy0, fx1, fy1;
PointArray vxHalf, vyHalf, xHalf, yHalf;
PointArray inverseMass;

// The factor (1 - L0 / L) that turns a spring's extension vector into its force
// K (L - L0) along the spring. A zero-rest-length spring pulls with K times its
// full extension vector, whatever its length (factor 1, also at L = 0); a
// spring with L0 > 0 squeezed to length 0 has no direction and pulls nowhere.
Real SpringFactor(Real l0, Real dx, Real dy) {
  if (l0 == 0) return 1;
  Real length = std::sqrt(dx * dx + dy * dy);
  if (!(length > 0)) return 0;
  return 1 - l0 / length;
}

// Velocity of the driven end over the last step; with no step it stands still.
Real FiniteDifference(Real now, Real before) { return dt != 0 ? (now - before) / dt : 0; }

// 1 / m for Newton's a = F / m; a point without positive mass is not
// accelerated, so a zero mass never divides.
Real InverseMass(Real mass) { return mass > 0 ? 1 / mass : 0; }

// ComputeForces fills the forces of points 2..N and the step sets the
// accelerations of points 2..N+1; what is left is cleared: the driven end is
// not accelerated, and the far end feels no spring force.
void ClearStepArrays(int16_t n) {
  accX[1] = accY[1] = 0;
  fx0[1] = fy0[1] = fx1[1] = fy1[1] = 0;
  fx0[n + 1] = fy0[n + 1] = fx1[n + 1] = fy1[n + 1] = 0;
}

// The pull of spring j, stretched from (xa, ya) to (xb, yb), on its left end:
//   T_j = K_j (r_b - r_a) (1 - L0_j / L_j); its right end feels -T_j.
inline void SpringPull(int j, Real xa, Real ya, Real xb, Real yb, Real& pullX, Real& pullY) {
  Real dx = xb - xa, dy = yb - ya;
  Real c = stiffness[j] * SpringFactor(restLength[j], dx, dy);
  pullX = c * dx;
  pullY = c * dy;
}

// Spring forces on the free points 2..N for the positions (xs, ys) with the
// driven end at (0, y1) (so spring 1 spans xs[2] - 0 along x):
//   F_i = -K_{i-1} (r_i - r_{i-1}) (1 - L0_{i-1}/L_{i-1}) - K_i (r_i - r_{i+1}) (1 - L0_i/L_i).
// Each spring's pull T_j is worked out once and acts on both its ends
// (F_i = T_i - T_{i-1}), which is the same sum. The positions are only read,
// each before any force is written, so even aliased arrays are safe.
void SpringForces(const PointArray& xs, const PointArray& ys, PointArray& fx, PointArray& fy, Real y1) {
  int16_t n = ActiveMassCount();
  Real pullXLeft = 0, pullYLeft = 0;
  SpringPull(1, 0, y1, xs[2], ys[2], pullXLeft, pullYLeft);
  for (int i = 2; i <= n; ++i) {
    Real pullX = 0, pullY = 0;
    SpringPull(i, xs[i], ys[i], xs[i + 1], ys[i + 1], pullX, pullY);
    fx[i] = pullX - pullXLeft;
    fy[i] = pullY - pullYLeft;
    pullXLeft = pullX;
    pullYLeft = pullY;
  }
}

// A fixed end stands at rest at (20 m, 0); a free end is a massless ring on a
// frictionless vertical rod at x = 20 m: with no mass, no net force may act on
// it, so the last spring must lie level and the ring is always at point N's
// height (that spring then pulls point N only along the string). Places the
// far end of the positions (xs, ys) so; an absorbing end is left alone.
void PlaceReflectingEnd(PointArray& xs, PointArray& ys, int16_t n) {
  if (farEnd == fixedEnd) {
    xs[n + 1] = farEndX;
    ys[n + 1] = 0;
  } else if (farEnd == freeEnd) {
    xs[n + 1] = farEndX;
    ys[n + 1] = ys[n];
  }
}

// Places the driven end where the pulse has it at time t, on the x axis; its
// velocity is the change of its place since the stored position, over dt.
Real MoveDrivenEnd(const PointArray& xs, const PointArray& ys, Real t) {
  Real y1 = Pulse(pulseAmplitude, pulseDuration, t);
  velY[1] = FiniteDifference(y1, ys[1]);
  velX[1] = FiniteDifference(0, xs[1]);
  return y1;
}

}  // namespace

// The spring forces at time t: the driven end is placed (and given its
// velocity) first, then the springs pull on the free points.
void ComputeForces(const PointArray& xs, const PointArray& ys, PointArray& fx, PointArray& fy, Real t) {
  SpringForces(xs, ys, fx, fy, MoveDrivenEnd(xs, ys, t));
}

// Second-order midpoint step of r'' = F(r) / m for points 2..N+1:
//   a0 = F(r) / m,  r_half = r + v dt/2,  v_half = v + a0 dt/2,
//   v' = v + F(r_half) / m dt,  r' = r + v_half dt.
// Both force evaluations see the driven end at its place for the step's time
// (the half-step keeps its stored position, so its velocity is the same too).
// accX/accY keep a0, the acceleration at the start of the step. Point N+1 feels
// no force here: it moves on at its velocity, and Step then sets it. That
// drift already puts a reflecting end where it belongs at the half step, so it
// is not placed again: a fixed end rests at (20 m, 0) with no velocity, and a
// free end starts the step level with point N and with point N's velocity, so
// its half-step place is point N's height to the last bit.
// Last, the driven end is stored at its current place, so the next step's
// velocity of point 1 is the finite difference of the pulse over one step.
void MidpointStep() {
  int16_t n = ActiveMassCount();
  ClearStepArrays(n);
  Real y1 = MoveDrivenEnd(posX, posY, simTime);
  SpringForces(posX, posY, fx0, fy0, y1);
  for (int i = 2; i <= n + 1; ++i) {
    inverseMass[i] = InverseMass(masses[i]);
    accX[i] = fx0[i] * inverseMass[i];
    vxHalf[i] = velX[i] + accX[i] * dt / 2;
    xHalf[i] = posX[i] + velX[i] * dt / 2;
    accY[i] = fy0[i] * inverseMass[i];
    vyHalf[i] = velY[i] + accY[i] * dt / 2;
    yHalf[i] = posY[i] + velY[i] * dt / 2;
  }
  xHalf[1] = posX[1];
  yHalf[1] = posY[1];
  SpringForces(xHalf, yHalf, fx1, fy1, y1);
  for (int i = 2; i <= n + 1; ++i) {
    velX[i] += fx1[i] * inverseMass[i] * dt;
    posX[i] += vxHalf[i] * dt;
    velY[i] += fy1[i] * inverseMass[i] * dt;
    posY[i] += vyHalf[i] * dt;
  }
  posX[1] = 0;
  posY[1] = y1;
}

namespace {

// The Verlet step's spring pulls T_j (j = 1..N) at the end of the last step,
// which are the forces at the start of the next one: one force evaluation a
// step. pullsForCount is the N they were worked out for, 0 when there are none
// (a run's first step).
PointArray pullX, pullY;
int16_t pullsForCount = 0;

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
// its velocity is the finite difference of the pulse over one step. Point N+1
// feels no force (it drifts at its velocity; Step then sets it).
void VerletStep() {
  int16_t n = ActiveMassCount();
  accX[1] = accY[1] = 0;
  accX[n + 1] = accY[n + 1] = 0;
  RefreshFarEndPull(n);
  for (int i = 2; i <= n + 1; ++i) inverseMass[i] = InverseMass(masses[i]);
  HalfKick(n, true);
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
  posX[1] = 0;
  posY[1] = y1;
}

namespace {

// The far end's lag behind point N in steps, crossingTime / dt, bounded to
// what the ring holds (0..400 steps back); NaN and a zero step give bounds.
Real FarEndLagSteps() {
  Real lag = dt != 0 ? crossingTime / dt : ringMaxLag;
  if (!(lag > 0)) return 0;
  if (!(lag < ringMaxLag)) return ringMaxLag;
  return lag;
}

Real Between(const RealArray& ring, int16_t near, int16_t far, Real f) {
  return f == 0 ? ring[near] : ring[near] + f * (ring[far] - ring[near]);
}

// The far end takes point N's state (x + h, y, vx, vy) exactly one crossing
// time late, as if the string went on past it, so a pulse leaves instead of
// reflecting. The lag falls between two recorded steps: interpolate linearly
// between the ring entries on either side of it.
void SetFarEnd(int16_t n) {
  Real lag = FarEndLagSteps();
  int16_t whole = static_cast<int16_t>(std::floor(lag));  // lag is finite, 0..400
  Real f = lag - whole;
  int16_t near = RingEntryBehind(ringIndex, whole);
  int16_t far = whole < ringMaxLag ? RingEntryBehind(ringIndex, whole + 1) : near;
  posX[n + 1] = Between(ringX, near, far, f);
  posY[n + 1] = Between(ringY, near, far, f);
  velX[n + 1] = Between(ringVX, near, far, f);
  velY[n + 1] = Between(ringVY, near, far, f);
}

// A fixed end at rest; a free end's ring moves up and down with point N.
void SetReflectingEnd(int16_t n) {
  PlaceReflectingEnd(posX, posY, n);
  velX[n + 1] = 0;
  velY[n + 1] = farEnd == freeEnd ? velY[n] : 0;
}

}  // namespace

// One integration step: move the string by the chosen method, record point N
// in the delay ring, then set the far end: from the ring when it absorbs, at
// rest when it is fixed, level with point N when it is free.
void Step() {
  if (solutionMethod == 1) MidpointStep();
  else if (solutionMethod == 2) VerletStep();
  AccountDrive();
  int16_t n = ActiveMassCount();
  ringIndex = (ringIndex >= 0 && ringIndex < ringLength) ? ringIndex + 1 : 1;
  ringX[ringIndex] = posX[n] + spacing;
  ringY[ringIndex] = posY[n];
  ringVX[ringIndex] = velX[n];
  ringVY[ringIndex] = velY[n];
  if (farEnd == fixedEnd || farEnd == freeEnd) SetReflectingEnd(n);
  else SetFarEnd(n);
}
