#include "model/ModeEnergies.h"

ModeEnergyTable modeEnergies;

namespace {

// The modes with shapes to project on: none when only the frequencies are known.
int16_t ShapeCount() { return ownModes.hasShapes ? ownModes.count : 0; }

// The mode shapes are M-orthonormal (V^T M V = 1), so the coordinates of a
// displacement y = V q are q = V^T M y: a dot product of each shape with M y.
Real Coordinate(int16_t mode, const PointArray& weighted, int16_t n) {
  const Real* shape = ownModes.shape[mode];
  Real sum = 0;
  for (int16_t i = 2; i <= n; ++i) sum += shape[i] * weighted[i];
  return sum;
}

}  // namespace

// Each mode is an independent oscillator q'' = -omega^2 q whose energy is
// (q'^2 + omega^2 q^2) / 2; the modes' energies add up to the string's,
// y'^T M y' / 2 + y^T K y / 2, because V^T M V = 1 and V^T K V = Omega^2.
void ProjectOnModes(const PointArray& y, const PointArray& yDot) {
  int16_t count = ShapeCount();
  int16_t n = static_cast<int16_t>(count + 1);
  PointArray weightedY, weightedRate;
  for (int16_t i = 2; i <= n; ++i) {
    weightedY[i] = ownModes.mass[i] * y[i];
    weightedRate[i] = ownModes.mass[i] * yDot[i];
  }
  modeEnergies.count = count;
  modeEnergies.total = 0;
  for (int16_t k = 1; k <= count; ++k) {
    Real q = Coordinate(k, weightedY, n);
    Real rate = Coordinate(k, weightedRate, n);
    Real omega = ownModes.omega[k];
    modeEnergies.coordinate[k] = q;
    modeEnergies.rate[k] = rate;
    modeEnergies.energy[k] = 0.5 * (rate * rate + omega * omega * q * q);
    modeEnergies.total += modeEnergies.energy[k];
  }
}

void ShapeFromModes(const ModeArray& q, PointArray& y) {
  int16_t count = ShapeCount();
  int16_t n = static_cast<int16_t>(count + 1);
  for (int16_t i = 2; i <= n; ++i) y[i] = 0;
  for (int16_t k = 1; k <= count; ++k) {
    const Real* shape = ownModes.shape[k];
    for (int16_t i = 2; i <= n; ++i) y[i] += q[k] * shape[i];
  }
}

void UpdateModeBasis() { UpdateOwnModes(springConstant, farEnd); }

void ProjectStringOnModes() { ProjectOnModes(posY, velY); }
