/*
 * Restarts a run in place, setting positions and clock before the closing trace sample reads them.
 */
#include "model/RunStart.h"

#include "model/Drive.h"
#include "model/EnergyBalance.h"
#include "model/FarEnds.h"
#include "model/Guards.h"
#include "model/ModelState.h"
#include "model/Samples.h"
#include "model/Stability.h"
#include "model/Verlet.h"

namespace {

void StraightStringAtRest(StringState& s) {
  int16_t n = ActiveMassCount(s);
  for (int i = 2; i <= n + 1; ++i) {
    s.posX[i] = (i - 1) * s.spacing;
    s.posY[i] = 0;
    s.velX[i] = 0;
    s.velY[i] = 0;
  }
}

}  // namespace

void InitialState(StringState& s) {
  Real drivenStart = StartDrive(s);
  StraightStringAtRest(s);
  // RecordSample adds 1 before it writes, so the first sample lands in entry 1.
  s.sampleIndex = 0;
  s.stepCount = 0;
  s.simTime = 0;
  StartFarEnd(s);
  // Pulls kept from a run with the same N would otherwise pass for this run's starting forces.
  ForgetStoredForces(s);
  StartStabilityWatch(s, drivenStart);
  StartEnergyBalance(s);
  RecordSample(s);
}
