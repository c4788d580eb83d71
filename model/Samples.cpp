#include "model/Samples.h"

#include <cmath>
#include "model/EnergyBalance.h"
#include "model/Guards.h"
#include "model/ModelState.h"

namespace {

// One trace sample of point a, in display units: y in mm, vy in mm/s, ay in
// mm/s/s, or x in m (code 4). A point that is not on the string (below 1 or
// beyond N+1) gives 0; an unknown code leaves the entry as it was.
void SampleInto(StringState& s, RealArray& trace, int16_t a, int16_t c) {
  int16_t n = ActiveMassCount(s);
  Real& entry = trace[s.sampleIndex];
  if (a < 1 || a > n + 1) {
    entry = 0;
    return;
  }
  switch (c) {
    case 1: entry = s.posY[a] * 1000; break;
    case 2: entry = s.velY[a] * 1000; break;
    case 3: entry = s.accY[a] * 1000; break;
    case 4: entry = s.posX[a]; break;
    default: break;
  }
}

// Sample from of every trace becomes entry 1, the first point of a new sweep.
void CarryToFirstEntry(StringState& s, int16_t from) {
  s.trace1[1] = s.trace1[from];
  s.trace2[1] = s.trace2[from];
  CarryBalanceSamples(s, from);
}

}  // namespace

// Appends one sample to each trace. After 201 samples a new sweep starts at
// entry 2, with entry 1 holding the last sample of the sweep before, so the
// curve runs on without a gap.
void RecordSample(StringState& s) {
  if (s.sampleIndex < 0) s.sampleIndex = 0;
  s.sampleIndex = static_cast<int16_t>(s.sampleIndex + 1);
  if (s.sampleIndex > sampleLength) {
    CarryToFirstEntry(s, sampleLength);
    s.sampleIndex = 2;
  }
  SampleInto(s, s.trace1, s.atomIndex1, s.curveType1);
  SampleInto(s, s.trace2, s.atomIndex2, s.curveType2);
  SampleEnergyBalance(s, s.sampleIndex);
  s.sampleTime = s.simTime;
}

int32_t StepsSinceSample(StringState& s) {
  if (!(s.dt > 0)) return 0;
  return static_cast<int32_t>(std::lround((s.simTime - s.sampleTime) / s.dt));
}

// The next sample starts a new sweep at entry 2, as after the 201st; the
// sample so far stays in entry 1, so the curve runs on from the left edge.
void StartNewSweep(StringState& s) {
  if (s.sampleIndex < 1 || s.sampleIndex > sampleLength) return;
  CarryToFirstEntry(s, s.sampleIndex);
  s.sampleIndex = 1;
}

namespace {

// Whether spring j (or a spring next to point j) has a rest length, which
// couples the motion along the string to the motion across.
bool Coupling(StringState& s, int16_t j) { return j >= 1 && j <= ActiveMassCount(s) && s.restLength[j] != 0; }

}  // namespace

Real KineticEnergy(StringState& s, int16_t i) {
  if (i < 2 || i > ActiveMassCount(s)) return 0;
  Real v2 = s.velY[i] * s.velY[i];
  if (Coupling(s, static_cast<int16_t>(i - 1)) || Coupling(s, i)) v2 += s.velX[i] * s.velX[i];
  return 0.5 * s.masses[i] * v2;
}

Real SpringEnergy(StringState& s, int16_t i) {
  if (i < 1 || i > ActiveMassCount(s)) return 0;
  Real dy = s.posY[i + 1] - s.posY[i];
  if (!Coupling(s, i)) return 0.5 * s.stiffness[i] * dy * dy;
  Real dx = s.posX[i + 1] - s.posX[i];
  Real h = s.spacing;
  Real l0 = s.restLength[i];
  Real length = std::sqrt(dx * dx + dy * dy);
  return 0.5 * s.stiffness[i] * ((length - l0) * (length - l0) - (h - l0) * (h - l0));
}

Real StringKineticEnergy(StringState& s) {
  Real e = 0;
  for (int16_t i = 2; i <= ActiveMassCount(s); ++i) e += KineticEnergy(s, i);
  return e;
}

Real StringPotentialEnergy(StringState& s) {
  Real e = 0;
  for (int16_t j = 1; j <= ActiveMassCount(s); ++j) e += SpringEnergy(s, j);
  return e;
}

Real StringEnergy(StringState& s) { return StringKineticEnergy(s) + StringPotentialEnergy(s); }
