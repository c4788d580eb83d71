#include "model/Stepping.h"

#include <cmath>
#include "model/Guards.h"
#include "model/Pulse.h"

namespace {

// Work arrays of the midpoint step: forces at the start and at the midpoint,
// half-step velocities and positions. Fixed storage, so a step never allocates.
PointArray fx0, fy0, fx1, fy1;
PointArray vxHalf, vyHalf, xHalf, yHalf;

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

// Newton's a = F / m; a point without positive mass is not accelerated, so a
// zero mass never divides.
Real Acceleration(Real force, Real mass) { return mass > 0 ? force / mass : 0; }

void ClearStepArrays(int16_t n) {
  for (int i = 1; i <= n + 1; ++i) {
    accX[i] = accY[i] = 0;
    fx0[i] = fy0[i] = fx1[i] = fy1[i] = 0;
  }
}

}  // namespace

// Spring forces on the free points 2..N for the positions (xs, ys), with the
// driven end placed where the pulse has it at time t:
//   F_i = -K_{i-1} (r_i - r_{i-1}) (1 - L0_{i-1}/L_{i-1}) - K_i (r_i - r_{i+1}) (1 - L0_i/L_i).
// The caller's positions are only read (each is read before any force is
// written, so even aliased arrays are safe); the driven end's velocity is the
// change of its place since the position passed in, over dt.
void ComputeForces(const PointArray& xs, const PointArray& ys, PointArray& fx, PointArray& fy, Real t) {
  int16_t n = ActiveMassCount();
  Real x1 = 0;
  Real y1 = Pulse(pulseAmplitude, pulseDuration, t);
  velY[1] = FiniteDifference(y1, ys[1]);
  velX[1] = FiniteDifference(x1, xs[1]);
  Real xLeft = x1, yLeft = y1;
  for (int i = 2; i <= n; ++i) {
    Real xi = xs[i], yi = ys[i];
    Real dxl = xi - xLeft, dyl = yi - yLeft;
    Real dxr = xi - xs[i + 1], dyr = yi - ys[i + 1];
    Real cl = stiffness[i - 1] * SpringFactor(restLength[i - 1], dxl, dyl);
    Real cr = stiffness[i] * SpringFactor(restLength[i], dxr, dyr);
    fx[i] = -cl * dxl - cr * dxr;
    fy[i] = -cl * dyl - cr * dyr;
    xLeft = xi;
    yLeft = yi;
  }
}

// Second-order midpoint step of r'' = F(r) / m for points 2..N+1:
//   a0 = F(r) / m,  r_half = r + v dt/2,  v_half = v + a0 dt/2,
//   v' = v + F(r_half) / m dt,  r' = r + v_half dt.
// accX/accY keep a0, the acceleration at the start of the step. Point N+1 feels
// no force here (it moves on at its velocity; Step then sets it from the ring).
// Last, the driven end is stored at its current place, so the next step's
// velocity of point 1 is the finite difference of the pulse over one step.
void MidpointStep() {
  int16_t n = ActiveMassCount();
  ClearStepArrays(n);
  ComputeForces(posX, posY, fx0, fy0, simTime);
  for (int i = 2; i <= n + 1; ++i) {
    accX[i] = Acceleration(fx0[i], masses[i]);
    vxHalf[i] = velX[i] + accX[i] * dt / 2;
    xHalf[i] = posX[i] + velX[i] * dt / 2;
    accY[i] = Acceleration(fy0[i], masses[i]);
    vyHalf[i] = velY[i] + accY[i] * dt / 2;
    yHalf[i] = posY[i] + velY[i] * dt / 2;
  }
  xHalf[1] = posX[1];
  yHalf[1] = posY[1];
  ComputeForces(xHalf, yHalf, fx1, fy1, simTime);
  for (int i = 2; i <= n + 1; ++i) {
    velX[i] += Acceleration(fx1[i], masses[i]) * dt;
    posX[i] += vxHalf[i] * dt;
    velY[i] += Acceleration(fy1[i], masses[i]) * dt;
    posY[i] += vyHalf[i] * dt;
  }
  posX[1] = 0;
  posY[1] = Pulse(pulseAmplitude, pulseDuration, simTime);
}

// The "Verlet" choice holds the string still.
void VerletStep() {}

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

}  // namespace

// One integration step: move the string by the chosen method, record point N
// in the delay ring, then set the far end from the ring.
void Step() {
  if (solutionMethod == 1) MidpointStep();
  else if (solutionMethod == 2) VerletStep();
  int16_t n = ActiveMassCount();
  ringIndex = (ringIndex >= 0 && ringIndex < ringLength) ? ringIndex + 1 : 1;
  ringX[ringIndex] = posX[n] + spacing;
  ringY[ringIndex] = posY[n];
  ringVX[ringIndex] = velX[n];
  ringVY[ringIndex] = velY[n];
  SetFarEnd(n);
}
