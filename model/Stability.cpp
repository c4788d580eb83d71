// The energy budget of a run. The springs have zero rest length, so the
// string's motion across (y) is linear and separate from its motion along (x),
// which stays at rest. With the driven end held at 0, the free points, the
// springs and the far end form a passive system (a fixed or free end keeps
// its energy, an absorbing one takes energy away); moving the driven end to
// y1(t) adds the force K1 y1(t) on point 2. Written in the system's normal
// modes (mass-normalised shapes phi_k, with sum_k phi_k(2)^2 = 1 / m2), a
// mode started from rest gains the energy |int phi_k(2) K1 y1 e^(i w_k t) dt|^2 / 2,
// at most phi_k(2)^2 J^2 / 2 with the impulse J = K1 int |y1| dt; so
//   E' <= J^2 / (2 m2)
// for the energy E' counted with spring 1 fixed at 0. Spring 1 really spans
// from y1: E = E' + K1 (y1^2 - 2 y1 y2) / 2 <= (sqrt(E') + sqrt(K1 / 2) |y1|)^2.
// The absorbing end repeats point N one crossing time late, which can at most
// put point N's energy there a second time: the bound is doubled (so with a
// fixed or free end the exact motion stays within half of it). A motion with
// more energy than that cannot have come from the pulse: the step is unstable.
//
// Measured over a sweep of 46,714 runs that keep their energy (both methods,
// every far end, 2 to 50 masses of 0.002 to 20 kg, pulses of 0.01 to 20 s,
// steps up to each method's limit, 2000 s each), once the first second is
// over: below 44 % of the bound wherever omega_max dt <= 1.7; the template
// strings below 6 %. The largest shares come from the start, while a heavy
// point 2 holds still and the bound is spring 1's stretch alone, twice what
// that spring holds (40 % with 20 kg), and from a few masses stepped near the
// limit. Closer to Verlet's limit (omega_max dt = 2) the highest mode's energy
// as the whole steps show it is 1 / (1 - (omega dt / 2)^2) times its true one:
// 3 masses pass half the bound at omega_max dt = 1.78 (57 %), 5 masses pass the
// bound itself at 1.92 and are reported although their motion stays bounded;
// 30 masses driven by a 0.05 s pulse at 1.98 reach 31 % in 1000 s and 35 % in
// 10^5 s. A step past a method's stable limit overshoots the bound within a
// few steps.
#include "model/Stability.h"

#include <cmath>
#include "model/Guards.h"
#include "model/ModelState.h"
#include "model/Samples.h"

const char* const unstableMotionMessage = "The motion is unstable: choose a smaller time step (New data)";

namespace {

// A string at rest still holds the rounding of its straight positions; one
// micrometre of stretch in every spring lies far below anything visible (the
// cartoon shows millimetres) and far above that rounding.
constexpr Real restFloorStretch = 1e-6;  // m

}  // namespace

void StartStabilityWatch(StringState& s, Real drivenStart) {
  s.stability.driveIntegral = 0;
  s.stability.largestDrive = std::fabs(drivenStart);
  s.stability.unstable = false;
}

void AccountDrive(StringState& s) {
  Real y1 = std::fabs(s.posY[1]);
  if (std::isfinite(y1)) {
    s.stability.driveIntegral += y1 * std::fabs(s.dt);
    if (y1 > s.stability.largestDrive) s.stability.largestDrive = y1;
  }
}

Real EnergyBound(StringState& s) {
  int16_t n = ActiveMassCount(s);
  Real k1 = s.stiffness[1], m2 = s.masses[2];
  if (!(k1 > 0) || !(m2 > 0)) return INFINITY;
  Real root = k1 * s.stability.driveIntegral / std::sqrt(2 * m2) + std::sqrt(k1 / 2) * s.stability.largestDrive;
  return 2 * root * root + 0.5 * k1 * n * restFloorStretch * restFloorStretch;
}

// With a single mass nothing is integrated (point 2 is the far end), so there
// is nothing that could become unstable.
bool MotionUnstable(StringState& s) {
  if (!s.stability.unstable && ActiveMassCount(s) >= 2) {
    Real e = StringEnergy(s);
    s.stability.unstable = !std::isfinite(e) || e > EnergyBound(s);
  }
  return s.stability.unstable;
}
