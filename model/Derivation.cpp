#include "model/Derivation.h"

#include <cmath>
#include "model/Guards.h"
#include "model/ModelState.h"

namespace {

constexpr Real stringLength = 20.0;       // m, from the driven end to the far end
constexpr Real springRestLength = 0.0;    // m: zero-rest-length springs

void SetPoint(StringState& s, int i, Real mass, Real k, Real l0) {
  s.masses[i] = mass;
  s.stiffness[i] = k;
  s.restLength[i] = l0;
}

}  // namespace

// A zero-rest-length spring stretched to h pulls with the tension T = K h; the
// mass per length of the right half is m / h; transverse waves run at
// v = sqrt(T / (m / h)) and cross one spacing in h / v.
Real CrossingTime(int16_t n, Real rightPointMass, Real k) {
  if (!(rightPointMass > 0) || !std::isfinite(rightPointMass)) return 0;
  if (!(k > 0) || !std::isfinite(k)) return 0;
  int16_t points = n < 1 ? 1 : (n > maxMasses ? maxMasses : n);
  Real h = stringLength / points;
  Real v = std::sqrt(k * h * std::fabs(h - springRestLength) / rightPointMass);
  if (!(v > 0)) return 0;
  return h / v;
}

// The whole steps of the far end's lag, bounded to what the ring can reach.
static int16_t DelayStepsFor(Real tCross, Real step) {
  if (step == 0) return ringMaxLag;
  int16_t steps = TruncToInt16(tCross / step);
  if (steps < 0) return 0;
  return steps > ringMaxLag ? ringMaxLag : steps;
}

// The per-point data from the parameters, every spring of the constant
// springConstant. A number of masses outside 1..50 is bounded into that range
// first (and stored so), so that every array entry the string uses exists and
// the spacing is never a division by zero.
void DeriveString(StringState& s) {
  s.massCount = ActiveMassCount(s);
  int16_t n = s.massCount;
  s.barWidth = 10.0 / n;  // half a spacing: one bar per point and one per spring
  s.leftStiffness = s.springConstant;
  s.leftRestLength = springRestLength;
  SetPoint(s, 1, s.leftMass, s.leftStiffness, s.leftRestLength);
  s.spacing = stringLength / n;
  int16_t half = (n + 1) / 2;
  for (int i = 2; i <= half; ++i) SetPoint(s, i, s.leftMass, s.leftStiffness, s.leftRestLength);
  s.rightStiffness = s.springConstant;
  s.rightRestLength = springRestLength;
  for (int i = half + 1; i <= n + 1; ++i) SetPoint(s, i, s.rightMass, s.rightStiffness, s.rightRestLength);
  s.crossingTime = CrossingTime(n, s.rightMass, s.springConstant);
  s.delaySteps = DelayStepsFor(s.crossingTime, s.dt);
}
