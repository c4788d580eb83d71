// The driven end's pulse and the start of a run.
#include <gtest/gtest.h>

#include <cmath>
#include "tests/model/ModelFixture.h"

TEST(Pulse, GaussianBellOfTheDrivenEnd) {
  const Real a = 0.0015, tau = 2.0;
  struct Case {
    Real t;
    Real expected;
  } cases[] = {
      {0, a * std::exp(-4.0)},            // starts displaced by 1.8 % of A
      {tau, a * std::exp(-1.0)},          // A / e one tau before the peak
      {2 * tau, a},                       // the peak, exactly
      {3 * tau, a * std::exp(-1.0)},
      {4 * tau, a * std::exp(-4.0)},
      {22 * tau, a * std::exp(-400.0)},    // tiny, but no cut-off yet
      {102 * tau, 0},                     // |t - 2 tau| = 100 tau: cut off
      {500 * tau, 0},
      {-98 * tau, 0},
  };
  for (const Case& c : cases) {
    pulseEnded = false;
    EXPECT_DOUBLE_EQ(Pulse(a, tau, c.t), c.expected) << "t = " << c.t;
  }
}

TEST(Pulse, OddParameters) {
  pulseEnded = false;
  EXPECT_EQ(Pulse(0, 2, 4), 0) << "no amplitude";
  // A negative tau centres the bell at t = -2 |tau|: only its tail remains.
  EXPECT_DOUBLE_EQ(Pulse(1, -2, 0), std::exp(-4.0));
  EXPECT_DOUBLE_EQ(Pulse(1, -2, 2), std::exp(-9.0));
  // A bell of no width, or a time that is not a number, never moves the end
  // and never latches the pulse off.
  EXPECT_EQ(Pulse(1, 0, 0), 0);
  EXPECT_EQ(Pulse(1, 0, 3), 0);
  EXPECT_TRUE(std::isnan(Pulse(1, 2, NAN)));
  EXPECT_FALSE(pulseEnded);
}

// A negative amplitude latches the pulse off after its first value; the next
// evaluation at t = 0 (a new run) releases it.
TEST(Pulse, NegativeAmplitudeIsSuppressedUntilTimeZero) {
  pulseEnded = false;
  EXPECT_DOUBLE_EQ(Pulse(-1, 2, 0), -std::exp(-4.0));
  EXPECT_TRUE(pulseEnded);
  EXPECT_EQ(Pulse(-1, 2, 4), 0);
  EXPECT_EQ(Pulse(1, 2, 4), 0) << "still latched, whatever the amplitude";
  EXPECT_DOUBLE_EQ(Pulse(1, 2, 0), std::exp(-4.0));
  EXPECT_FALSE(pulseEnded);
  EXPECT_DOUBLE_EQ(Pulse(1, 2, 4), 1);
}

TEST(InitialState, StraightStringAtRest) {
  StartRun({5, 0.2, 0.2, 1.5, 2.0, 0.02});
  posY[3] = velY[3] = velX[4] = 9;  // a previous run's state
  velY[1] = 0.25;
  accY[2] = 0.5;
  ringIndex = 17;
  ringY[40] = ringVX[401] = 1;
  simTime = 3;
  InitialState();
  const Real expectedX[] = {0, 0, 4, 8, 12, 16, 20};
  for (int i = 1; i <= 6; ++i) {
    EXPECT_DOUBLE_EQ(posX[i], expectedX[i]) << "point " << i;
    if (i >= 2) {
      EXPECT_EQ(posY[i], 0) << "point " << i;
      EXPECT_EQ(velX[i], 0) << "point " << i;
      EXPECT_EQ(velY[i], 0) << "point " << i;
    }
  }
  EXPECT_DOUBLE_EQ(posY[1], 0.0015 * std::exp(-4.0));
  EXPECT_EQ(simTime, 0);
  EXPECT_EQ(sampleIndex, 1);
  EXPECT_EQ(trace1[1], 0);
  // The ring starts as if point N had rested at its place for 401 steps.
  for (int i = 1; i <= ringLength; ++i) {
    ASSERT_EQ(ringX[i], 20.0) << i;
    ASSERT_EQ(ringY[i] + ringVX[i] + ringVY[i], 0) << i;
  }
  // Left as they were: the ring position, the driven end's velocity and the
  // accelerations until the first step.
  EXPECT_EQ(ringIndex, 17);
  EXPECT_EQ(velY[1], 0.25);
  EXPECT_EQ(accY[2], 0.5);
}
