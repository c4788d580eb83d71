#include "model/Pulse.h"

#include <cmath>
#include "model/Guards.h"
#include "model/ModelState.h"
#include "model/Samples.h"
#include "model/Stability.h"
#include "model/Stepping.h"

// The Gaussian bell A exp(-((t - 2 tau) / tau)^2): about 1.8 % of A at t = 0,
// A at t = 2 tau, A / e one tau either side of the peak. Beyond 100 |tau| from
// the peak it is exactly 0. A negative result latches pulseEnded, which silences
// the pulse until it is next evaluated at t = 0 (a run's start). A duration of
// 0 is a bell of no width: the end never moves.
Real Pulse(Real a, Real tau, Real t) {
  if (t == 0) pulseEnded = false;
  if (pulseEnded) return 0;
  if (tau == 0) return 0;
  Real u = t - 2.0 * tau;
  Real w = u / tau;
  if (w * w >= 10000.0) return 0;
  Real result = a * std::exp(-w * w);
  if (result < 0) pulseEnded = true;
  return result;
}

// A new run at time 0: the string straight along x from 0 to 20 m and at rest,
// the driven end at the pulse's starting value, the ring as if point N had
// rested at its place for 401 steps, and the first trace sample.
void InitialState() {
  int16_t n = ActiveMassCount();
  posX[1] = 0;
  posY[1] = Pulse(pulseAmplitude, pulseDuration, 0);
  for (int i = 2; i <= n + 1; ++i) {
    posX[i] = (i - 1) * spacing;
    posY[i] = 0;
    velX[i] = 0;
    velY[i] = 0;
  }
  sampleIndex = 0;
  simTime = 0;
  for (int i = 1; i <= ringLength; ++i) {
    ringX[i] = 20.0;
    ringY[i] = 0;
    ringVX[i] = 0;
    ringVY[i] = 0;
  }
  ForgetStoredForces();
  StartStabilityWatch();
  RecordSample();
}
