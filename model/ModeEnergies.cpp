#include "model/ModeEnergies.h"


namespace {

// The modes with shapes to project on: none when only the frequencies are known.
int16_t ShapeCount(StringState& s) { return s.ownModes.hasShapes ? s.ownModes.count : 0; }

// The mode shapes are M-orthonormal (V^T M V = 1), so the coordinates of a
// displacement y = V q are q = V^T M y: a dot product of each shape with M y.
Real Coordinate(StringState& s, int16_t mode, const PointArray& weighted, int16_t n) {
  const Real* shape = s.ownModes.shape[mode];
  Real sum = 0;
  for (int16_t i = 2; i <= n; ++i) sum += shape[i] * weighted[i];
  return sum;
}

}  // namespace

// Each mode is an independent oscillator q'' = -omega^2 q whose energy is
// (q'^2 + omega^2 q^2) / 2; the modes' energies add up to the string's,
// y'^T M y' / 2 + y^T K y / 2, because V^T M V = 1 and V^T K V = Omega^2.
void ProjectOnModes(StringState& s, const PointArray& y, const PointArray& yDot) {
  int16_t count = ShapeCount(s);
  int16_t n = static_cast<int16_t>(count + 1);
  PointArray weightedY, weightedRate;
  for (int16_t i = 2; i <= n; ++i) {
    weightedY[i] = s.ownModes.mass[i] * y[i];
    weightedRate[i] = s.ownModes.mass[i] * yDot[i];
  }
  s.modeEnergies.count = count;
  s.modeEnergies.total = 0;
  for (int16_t k = 1; k <= count; ++k) {
    Real q = Coordinate(s, k, weightedY, n);
    Real rate = Coordinate(s, k, weightedRate, n);
    Real omega = s.ownModes.omega[k];
    s.modeEnergies.coordinate[k] = q;
    s.modeEnergies.rate[k] = rate;
    s.modeEnergies.energy[k] = 0.5 * (rate * rate + omega * omega * q * q);
    s.modeEnergies.total += s.modeEnergies.energy[k];
  }
}

void ShapeFromModes(StringState& s, const ModeArray& q, PointArray& y) {
  int16_t count = ShapeCount(s);
  int16_t n = static_cast<int16_t>(count + 1);
  for (int16_t i = 2; i <= n; ++i) y[i] = 0;
  for (int16_t k = 1; k <= count; ++k) {
    const Real* shape = s.ownModes.shape[k];
    for (int16_t i = 2; i <= n; ++i) y[i] += q[k] * shape[i];
  }
}

void UpdateModeBasis(StringState& s) { UpdateOwnModes(s, s.springConstant, s.farEnd); }

void ProjectStringOnModes(StringState& s) { ProjectOnModes(s, s.posY, s.velY); }
