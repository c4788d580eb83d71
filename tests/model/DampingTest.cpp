// Damping: every mass feels -m gamma v. A mode left to itself loses its energy
// as exp(-gamma t), with either method; the acceleration the displays show
// includes the damping's pull.
#include <gtest/gtest.h>

#include <cmath>
#include "display/ProgramString.h"
#include "model/Stability.h"
#include "tests/model/DrivenFixture.h"
#include "tests/model/ModelFixture.h"

namespace {

// The string at rest in mode `mode`'s shape (amplitude `metres` at its largest
// point), the driven end held at 0 (no amplitude).
void StartInMode(const DrivenString& s, int16_t method, int16_t mode, Real metres) {
  StartDriven(s, method);
  ComputeOwnModes(springConstant, farEnd);
  Real largest = 0;
  for (int16_t i = 2; i <= massCount; ++i) largest = std::max(largest, std::fabs(ownModes.shape[mode][i]));
  for (int16_t i = 2; i <= massCount; ++i) posY[i] = metres * ownModes.shape[mode][i] / largest;
  if (farEnd == freeEnd) posY[massCount + 1] = posY[massCount];
}

}  // namespace

// q'' + gamma q' + omega^2 q = 0 keeps the energy (q'^2 + omega^2 q^2) / 2 on
// E0 exp(-gamma t) but for a ripple of relative size gamma / (2 omega) at twice
// the mode's frequency (dE/dt = -gamma q'^2 takes energy only while the mode
// moves); mode 10 of the template string (omega = 2.45 / s) with gamma = 0.02
// keeps it at 0.4 %. Checked every step over 5 / gamma = 250 s.
TEST(Damping, AFreeModesEnergyDecaysAsExpMinusGammaT) {
  for (int16_t method : {midpointMethod, verletMethod})
    for (int16_t end : {fixedEnd, freeEnd}) {
      DrivenString s;
      s.drive = pulseDrive;
      s.amplitudeMm = 0;
      s.gamma = 0.02;
      s.end = end;
      StartInMode(s, method, 10, 0.001);
      const Real e0 = StringEnergy();
      Real worst = 0;
      while (simTime < 5 / s.gamma) {
        AdvanceDriven();
        worst = std::max(worst, std::fabs(StringEnergy() / (e0 * std::exp(-s.gamma * simTime)) - 1));
      }
      EXPECT_LT(worst, 0.02) << MethodName(method) << (end == freeEnd ? " free" : " fixed");
      EXPECT_NEAR(StringEnergy() / e0, std::exp(-5.0), 0.02 * std::exp(-5.0)) << MethodName(method);
    }
}

// Without springs' pull (the string straight, every point moving across at
// 1 mm/s) each step multiplies the velocity by exp(-gamma dt) to second order;
// Verlet's split around the kicks gives that factor exactly, the midpoint step
// 1 - gamma dt + (gamma dt)^2 / 2. Both keep the start-of-step acceleration
// -gamma v, as the ay trace shows it.
TEST(Damping, ABareVelocityDecaysByTheExactFactor) {
  for (int16_t method : {midpointMethod, verletMethod}) {
    DrivenString s;
    s.drive = pulseDrive;
    s.amplitudeMm = 0;
    s.gamma = 0.5;
    s.k = 1e-12;  // springs too weak to matter within a step
    StartDriven(s, method);
    for (int16_t i = 2; i <= massCount; ++i) velY[i] = 0.001;
    AdvanceDriven();
    Real g = s.gamma * dt;
    Real expected = method == verletMethod ? 0.001 * std::exp(-g) : 0.001 * (1 - g + g * g / 2);
    EXPECT_NEAR(velY[15], expected, 1e-15) << MethodName(method);
    EXPECT_NEAR(accY[15], -s.gamma * 0.001, 1e-12) << MethodName(method) << ": the start's -gamma v";
    EXPECT_NEAR(velY[massCount + 1], 0, 1e-12) << MethodName(method) << ": the fixed far end is not damped into motion";
  }
}
