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

void StraightStringAtRest() {
  int16_t n = ActiveMassCount();
  for (int i = 2; i <= n + 1; ++i) {
    posX[i] = (i - 1) * spacing;
    posY[i] = 0;
    velX[i] = 0;
    velY[i] = 0;
  }
}

}  // namespace

void InitialState() {
  Real drivenStart = StartDrive();
  StraightStringAtRest();
  sampleIndex = 0;
  stepCount = 0;
  simTime = 0;
  StartFarEnd();
  ForgetStoredForces();
  StartStabilityWatch(drivenStart);
  StartEnergyBalance();
  RecordSample();
}
