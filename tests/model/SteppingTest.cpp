// The integration step: forces, the midpoint step, the driven end and the far end.
#include <gtest/gtest.h>

#include <cmath>
#include "display/ProgramString.h"
#include "model/Guards.h"
#include "tests/model/ModelFixture.h"

TEST(ComputeForces, FillsOnlyTheFreePointsAndMovesTheDrivenEnd) {
  StartRun({3, 0.2, 0.2, 1.5, 2.0, 0.02});
  // Points 1..4 at x 0, h, 2h, 3h; give the free points a kink.
  posY[2] = 0.01;
  posY[3] = -0.02;
  PointArray fx, fy;
  for (int i = 0; i <= pointLast; ++i) fx[i] = fy[i] = 99;
  Real t = 1.0;
  Real y1 = Pulse(pulseAmplitude, pulseDuration, t);
  ComputeForces(posX, posY, fx, fy, t);
  const Real k = 1.2;
  EXPECT_NEAR(fy[2], -k * (posY[2] - y1) - k * (posY[2] - posY[3]), 1e-15);
  EXPECT_NEAR(fy[3], -k * (posY[3] - posY[2]) - k * (posY[3] - posY[4]), 1e-15);
  EXPECT_NEAR(fx[2], 0, 1e-15) << "tensions of a straight row balance along x";
  EXPECT_EQ(fx[1], 99);
  EXPECT_EQ(fy[4], 99) << "the far end gets no force";
  EXPECT_EQ(posY[1], Pulse(pulseAmplitude, pulseDuration, 0)) << "caller's positions unchanged";
  EXPECT_DOUBLE_EQ(velY[1], (y1 - posY[1]) / dt);
  EXPECT_EQ(velX[1], 0);
}

// Coincident points: a zero-rest-length spring pulls with K times its (zero)
// extension; a spring with a rest length has no direction and pulls nowhere.
TEST(ComputeForces, SpringsOfZeroLengthGiveFiniteForces) {
  StartRun({2, 0.2, 0.2, 1.5, 2.0, 0.02});
  posX[2] = posX[3];
  posY[2] = posY[3];
  PointArray fx = {}, fy = {};
  ComputeForces(posX, posY, fx, fy, 0);
  EXPECT_NEAR(fx[2], 1.2 * (0 - posX[2]), 1e-12) << "only spring 1 pulls";
  restLength[2] = 0.5;
  ComputeForces(posX, posY, fx, fy, 0);
  EXPECT_TRUE(std::isfinite(fx[2]) && std::isfinite(fy[2]));
  EXPECT_NEAR(fx[2], 1.2 * (0 - posX[2]), 1e-12);
}

// The driven end is stored at its place after each step, so its velocity is
// the finite difference of the pulse over the last step (zero at the peak).
TEST(MidpointStep, DrivenEndFollowsThePulse) {
  StartRun(templateData);
  for (int k = 0; k < StepsFor(6.0); ++k) {
    Real before = simTime;
    Advance();
    Real now = Pulse(pulseAmplitude, pulseDuration, simTime);
    ASSERT_EQ(posY[1], now) << "t = " << simTime;
    ASSERT_NEAR(velY[1], (now - Pulse(pulseAmplitude, pulseDuration, before)) / dt, 1e-12) << "t = " << simTime;
    ASSERT_EQ(posX[1] + velX[1] + accX[1] + accY[1], 0) << "t = " << simTime;
    if (std::fabs(simTime - 4.0) < dt / 2) {
      EXPECT_LT(KineticEnergy(1), 1e-11) << "J at the pulse's peak";
    }
  }
}

// accY holds the acceleration at the start of the step: the forces of the
// positions before it, with the driven end where the step before left it.
TEST(MidpointStep, AccelerationIsTheStartOfStepValue) {
  StartRun(templateData);
  while (simTime < 3.0) Advance();
  PointArray y;
  for (int i = 0; i <= pointLast; ++i) y[i] = posY[i];
  Advance();
  EXPECT_NEAR(accY[2], (-1.2 * (y[2] - y[1]) - 1.2 * (y[2] - y[3])) / 0.2, 1e-14);
  EXPECT_NEAR(accY[9], (-1.2 * (y[9] - y[8]) - 1.2 * (y[9] - y[10])) / 0.2, 1e-14);
  EXPECT_NE(accY[2], 0);
  EXPECT_NE(y[1], posY[1]) << "the driven end has moved on";
}

// Under Verlet accX/accY hold the acceleration at the start of the step: the
// forces of the positions before it, the driven end still where the step
// before left it (its force is worked out once, at the end of that step), and
// the far end where Step set it. The ends are not accelerated, and the ay
// trace is that acceleration in mm/s/s.
TEST(VerletStep, AccelerationIsTheStartOfStepValue) {
  for (int16_t end : {absorbingEnd, fixedEnd, freeEnd}) {
    StartRun(templateData, verletMethod);
    farEnd = end;
    curveType1 = 3;
    atomIndex1 = 9;
    while (simTime < 14.0) Advance();  // the pulse's front at the far end
    PointArray y;
    for (int i = 0; i <= pointLast; ++i) y[i] = posY[i];
    Advance();
    auto expected = [&](int i) { return (1.2 * (y[i - 1] - y[i]) + 1.2 * (y[i + 1] - y[i])) / 0.2; };
    for (int i : {2, 9, 16, 29, 30}) {
      EXPECT_NEAR(accY[i], expected(i), 1e-14) << "point " << i << ", end " << end;
    }
    EXPECT_NE(accY[30], 0) << "end " << end;
    EXPECT_EQ(accY[1], 0);
    EXPECT_EQ(accY[31], 0);
    RecordSample();
    EXPECT_EQ(trace1[sampleIndex], accY[9] * 1000) << "end " << end;
  }
}

// Along the string: the first step of a run works out every force, so a point
// moved along x before it is pulled back by both its springs.
TEST(VerletStep, AlongTheStringTheAccelerationIsTheSpringsPull) {
  StartRun(templateData, verletMethod);
  posX[5] += 0.01;
  Advance();
  EXPECT_NEAR(accX[5], 1.2 * -0.02 / 0.2, 1e-12);
  EXPECT_NEAR(accX[4], 1.2 * 0.01 / 0.2, 1e-12);
  EXPECT_NEAR(accX[6], 1.2 * 0.01 / 0.2, 1e-12);
  EXPECT_NEAR(accX[20], 0, 1e-12) << "a straight row of tensions balances";
  EXPECT_EQ(accX[1], 0);
  EXPECT_EQ(accX[31], 0);
}

// A method code without a step holds the string still while time runs; the
// far end still takes point N's state from the ring, one crossing time late.
TEST(Step, NoMotionMethodStillFeedsTheFarEnd) {
  StartRun(templateData);
  solutionMethod = 0;
  posY[30] = 0.001;
  Advance();
  EXPECT_EQ(posY[31], 0) << "the ring still holds the rest state";
  for (int k = 0; k < 25; ++k) Advance();
  EXPECT_EQ(posY[31], 0.001);
  EXPECT_DOUBLE_EQ(posX[31], 20.0);
  EXPECT_DOUBLE_EQ(posX[30], 29 * spacing);
  EXPECT_EQ(posY[2], 0);
  EXPECT_EQ(posY[1], Pulse(pulseAmplitude, pulseDuration, 0));
}

// The far end reads the ring crossingTime / dt steps back, between two entries.
// Each entry holds its age in steps, so the far end's y is the lag it used.
TEST(Step, FarEndInterpolatesTheLagBetweenRingEntries) {
  struct Case {
    Real lag;       // crossingTime / dt
    Real expected;  // the age read
  } cases[] = {{20.41, 20.41}, {20, 20}, {0, 0}, {0.25, 0.25}, {399.5, 399.5}, {510, 400}, {-3, 0}};
  for (const Case& c : cases) {
    StartRun(templateData);
    solutionMethod = 0;
    crossingTime = c.lag * dt;
    ringIndex = 5;  // the newest entry will be 6: older ones wrap past 1
    for (int16_t age = 1; age <= ringMaxLag; ++age) {
      ringY[RingEntryBehind(6, age)] = age;
      ringVY[RingEntryBehind(6, age)] = -age;
    }
    Step();
    EXPECT_EQ(ringIndex, 6);
    EXPECT_NEAR(posY[31], c.expected, 1e-9) << "lag " << c.lag;
    EXPECT_NEAR(velY[31], -c.expected, 1e-9) << "lag " << c.lag;
  }
}

// With N = 1 point 2 is the far end: it repeats the driven end one crossing
// time late (the ring interpolates between its stored places).
TEST(Step, SingleMassStringRepeatsTheDrivenEnd) {
  StartRun({1, 0.2, 0.2, 1.5, 2.0, 0.02});
  while (simTime < 5.0) Advance();
  Real late = simTime - crossingTime;
  EXPECT_NEAR(posY[2], Pulse(pulseAmplitude, pulseDuration, late), 1e-4 * pulseAmplitude);
  EXPECT_DOUBLE_EQ(posX[2], 20.0);
  // The ring holds the driven end's backward difference over each step.
  Real slope = (Pulse(pulseAmplitude, pulseDuration, late) -
                Pulse(pulseAmplitude, pulseDuration, late - dt)) / dt;
  EXPECT_NEAR(velY[2], slope, 1e-3 * pulseAmplitude);
}
