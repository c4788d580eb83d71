#include "model/Stepping.h"

#include "model/Drive.h"
#include "model/EnergyBalance.h"
#include "model/FarEnds.h"
#include "model/Stability.h"

// One integration step: move the string by the chosen method, account the
// drive's push for the stability watch, then record point N and set the far
// end by its kind; last, the step's share of the energy balance.
void Step(StringState& s) {
  if (s.solutionMethod == midpointMethod) MidpointStep(s);
  else if (s.solutionMethod == verletMethod) VerletStep(s);
  AccountDrive(s);
  SetFarEnd(s);
  AccountEnergyBalance(s);
}

void AdvanceStep(StringState& s) {
  ++s.stepCount;
  s.simTime = static_cast<Real>(s.stepCount) * s.dt;
  AdvanceDrive(s);
  Step(s);
}
