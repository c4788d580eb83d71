// The energy budget that tells an unstable run from physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include "model/Stability.h"
#include "tests/model/ModelFixture.h"

namespace {

struct StableCase {
  StringData data;
  int16_t method;
};

}  // namespace

// Runs that keep their energy never come near the bound: the template string
// with both methods, and Verlet on both two-density strings, to 1000 s. At the
// start the bound is spring 1's stretch alone (the share is then 1/2); the
// largest share after the first second is printed.
TEST(Stability, RunsThatKeepTheirEnergyStayStable) {
  const StableCase cases[] = {
      {templateData, midpointMethod},
      {templateData, verletMethod},
      {{30, 0.2, 0.05, 1.5, 2, 0.02}, verletMethod},
      {{30, 0.05, 0.2, 1.5, 2, 0.02}, verletMethod},
  };
  for (const StableCase& c : cases) {
    StartRun(c.data, c.method);
    Real share = 0;
    bool unstable = false;
    while (simTime < 1000 && !unstable) {
      Advance();
      if (simTime > 1) share = std::max(share, StringEnergy() / EnergyBound());
      unstable = MotionUnstable();
    }
    std::printf("%s %.2f/%.2f kg: energy at most %.2e of the bound\n", MethodName(c.method), c.data.leftKg,
                c.data.rightKg, share);
    EXPECT_FALSE(unstable) << MethodName(c.method) << " " << c.data.leftKg << "/" << c.data.rightKg << " kg at "
                           << simTime << " s";
  }
}

// Beyond its stable step a method blows up at once: the template string at
// dt 0.5 (omega_max dt = 2.45, past both methods' limits) is caught within
// one displayed frame of ten steps, with either method. A still string
// (amplitude 0) is never unstable, rounding and all.
TEST(Stability, ATooLargeStepIsCaughtWithinAFrame) {
  for (int16_t method : {midpointMethod, verletMethod}) {
    StartRun({30, 0.2, 0.2, 1.5, 2, 0.5}, method);
    EXPECT_FALSE(MotionUnstable());
    for (int k = 0; k < 10 && !MotionUnstable(); ++k) Advance();
    EXPECT_TRUE(MotionUnstable()) << MethodName(method) << " at " << simTime << " s";
    StartRun(templateData, method);
    EXPECT_FALSE(MotionUnstable()) << "a new run starts stable";
    StartRun({30, 0.2, 0.2, 0, 2, 0.05}, method);
    for (int k = 0; k < 2000; ++k) Advance();
    EXPECT_FALSE(MotionUnstable()) << MethodName(method) << " on a still string";
  }
}

// A non-finite value anywhere is unstable, and the verdict holds until a new run.
TEST(Stability, NonFiniteMotionIsUnstableUntilTheNextRun) {
  StartRun(templateData);
  velY[7] = NAN;
  EXPECT_TRUE(MotionUnstable());
  velY[7] = 0;
  EXPECT_TRUE(MotionUnstable()) << "latched";
  InitialState();
  EXPECT_FALSE(MotionUnstable());
}
