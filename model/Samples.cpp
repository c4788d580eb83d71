#include "model/Samples.h"

#include <cmath>
#include "model/EnergyBalance.h"
#include "model/Guards.h"
#include "model/ModelState.h"

namespace {

// One trace sample of point a, in display units: y in mm, vy in mm/s, ay in
// mm/s/s, or x in m (code 4). A point that is not on the string (below 1 or
// beyond N+1) gives 0; an unknown code leaves the entry as it was.
void SampleInto(RealArray& trace, int16_t a, int16_t c) {
  int16_t n = ActiveMassCount();
  Real& entry = trace[sampleIndex];
  if (a < 1 || a > n + 1) {
    entry = 0;
    return;
  }
  switch (c) {
    case 1: entry = posY[a] * 1000; break;
    case 2: entry = velY[a] * 1000; break;
    case 3: entry = accY[a] * 1000; break;
    case 4: entry = posX[a]; break;
    default: break;
  }
}

// Sample from of every trace becomes entry 1, the first point of a new sweep.
void CarryToFirstEntry(int16_t from) {
  trace1[1] = trace1[from];
  trace2[1] = trace2[from];
  CarryBalanceSamples(from);
}

}  // namespace

// Appends one sample to each trace. After 201 samples a new sweep starts at
// entry 2, with entry 1 holding the last sample of the sweep before, so the
// curve runs on without a gap.
void RecordSample() {
  if (sampleIndex < 0) sampleIndex = 0;
  sampleIndex = static_cast<int16_t>(sampleIndex + 1);
  if (sampleIndex > sampleLength) {
    CarryToFirstEntry(sampleLength);
    sampleIndex = 2;
  }
  SampleInto(trace1, atomIndex1, curveType1);
  SampleInto(trace2, atomIndex2, curveType2);
  SampleEnergyBalance(sampleIndex);
  sampleTime = simTime;
}

int32_t StepsSinceSample() {
  if (!(dt > 0)) return 0;
  return static_cast<int32_t>(std::lround((simTime - sampleTime) / dt));
}

// The next sample starts a new sweep at entry 2, as after the 201st; the
// sample so far stays in entry 1, so the curve runs on from the left edge.
void StartNewSweep() {
  if (sampleIndex < 1 || sampleIndex > sampleLength) return;
  CarryToFirstEntry(sampleIndex);
  sampleIndex = 1;
}

namespace {

// Whether spring j (or a spring next to point j) has a rest length, which
// couples the motion along the string to the motion across.
bool Coupling(int16_t j) { return j >= 1 && j <= ActiveMassCount() && restLength[j] != 0; }

}  // namespace

Real KineticEnergy(int16_t i) {
  if (i < 2 || i > ActiveMassCount()) return 0;
  Real v2 = velY[i] * velY[i];
  if (Coupling(static_cast<int16_t>(i - 1)) || Coupling(i)) v2 += velX[i] * velX[i];
  return 0.5 * masses[i] * v2;
}

Real SpringEnergy(int16_t i) {
  if (i < 1 || i > ActiveMassCount()) return 0;
  Real dy = posY[i + 1] - posY[i];
  if (!Coupling(i)) return 0.5 * stiffness[i] * dy * dy;
  Real dx = posX[i + 1] - posX[i];
  Real h = spacing;
  Real l0 = restLength[i];
  Real length = std::sqrt(dx * dx + dy * dy);
  return 0.5 * stiffness[i] * ((length - l0) * (length - l0) - (h - l0) * (h - l0));
}

Real StringKineticEnergy() {
  Real e = 0;
  for (int16_t i = 2; i <= ActiveMassCount(); ++i) e += KineticEnergy(i);
  return e;
}

Real StringPotentialEnergy() {
  Real e = 0;
  for (int16_t j = 1; j <= ActiveMassCount(); ++j) e += SpringEnergy(j);
  return e;
}

Real StringEnergy() { return StringKineticEnergy() + StringPotentialEnergy(); }
