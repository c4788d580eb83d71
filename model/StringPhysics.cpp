#include "model/StringPhysics.h"

#include <cmath>
#include <numbers>
#include "model/Guards.h"


namespace {

// Zero-length springs stretched to the spacing h pull with the tension T = k h;
// each mass m stands for a length h of string, mu = m / h. The long-wave limit
// of the discrete string is then a continuous one with v = sqrt(T / mu) and
// Z = sqrt(T mu). A chain of masses m and springs k carries waves up to the
// angular frequency 2 sqrt(k / m), where neighbours swing against each other.
HalfPhysics HalfFor(Real m, Real k, Real h) {
  HalfPhysics half;
  if (!PositiveFinite(m) || !PositiveFinite(k) || !PositiveFinite(h)) return half;
  half.pointMass = m;
  half.tension = k * h;
  half.massPerLength = m / h;
  half.waveSpeed = h * std::sqrt(k / m);
  half.impedance = std::sqrt(k * m);
  half.highestFrequency = std::sqrt(k / m) / std::numbers::pi;
  return half;
}

}  // namespace

// At the junction the string's displacement and its transverse force are
// continuous, which for impedances Z1 (left) and Z2 (right) gives the
// displacement ratios r = (Z1 - Z2) / (Z1 + Z2) and t = 2 Z1 / (Z1 + Z2).
void ComputeStringPhysics(StringState& s, Real k) {
  int16_t n = ActiveMassCount(s);
  s.stringPhysics = StringPhysicsRecord{};
  s.stringPhysics.springConstant = PositiveFinite(k) ? k : 0;
  s.stringPhysics.spacing = PositiveFinite(s.spacing) ? s.spacing : 0;
  s.stringPhysics.left = HalfFor(s.masses[1], k, s.spacing);
  s.stringPhysics.right = HalfFor(s.masses[n + 1], k, s.spacing);
  Real z1 = s.stringPhysics.left.impedance, z2 = s.stringPhysics.right.impedance;
  if (z1 > 0 && z2 > 0) {
    s.stringPhysics.reflection = (z1 - z2) / (z1 + z2);
    s.stringPhysics.transmission = 2 * z1 / (z1 + z2);
  }
}
