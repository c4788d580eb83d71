#include "model/Stepping.h"

#include "model/Drive.h"
#include "model/EnergyBalance.h"
#include "model/FarEnds.h"
#include "model/Stability.h"

// One integration step: move the string by the chosen method, account the
// drive's push for the stability watch, then record point N and set the far
// end by its kind; last, the step's share of the energy balance.
void Step() {
  if (solutionMethod == midpointMethod) MidpointStep();
  else if (solutionMethod == verletMethod) VerletStep();
  AccountDrive();
  SetFarEnd();
  AccountEnergyBalance();
}

void AdvanceStep() {
  ++stepCount;
  simTime = static_cast<Real>(stepCount) * dt;
  AdvanceDrive();
  Step();
}
