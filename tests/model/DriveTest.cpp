// The drive of point 1: the oscillator A sin(2 pi f t) from t = 0 for the
// whole run, and a mode number that tunes it to the string's own frequency.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include "display/ProgramString.h"
#include "model/Drive.h"
#include "tests/model/DrivenFixture.h"
#include "tests/model/ModelFixture.h"

TEST(Oscillation, SineOfTheDrive) {
  const Real a = 0.002, f = 0.25;  // a period of 4 s
  struct Case {
    Real t, expected;
  } cases[] = {{0, 0}, {1, a}, {3, -a}, {0.5, a * std::sqrt(0.5)}, {-1, -a}};
  for (const Case& c : cases) EXPECT_NEAR(Oscillation(a, f, c.t), c.expected, 1e-18) << "t = " << c.t;
  EXPECT_NEAR(Oscillation(a, f, 2), 0, 1e-18);
  EXPECT_EQ(Oscillation(0, f, 1), 0) << "no amplitude";
  EXPECT_EQ(Oscillation(a, 0, 1), 0) << "no frequency";
}

// The run starts with the driven end at 0 and the string at rest; every step
// puts the end at A sin(2 pi f t) for the step's time, with the velocity of
// its move over the step, long after a pulse would have ended.
TEST(Oscillation, MovesTheDrivenEndForTheWholeRun) {
  for (int16_t method : {midpointMethod, verletMethod}) {
    DrivenString s;
    s.frequency = 0.3;
    StartDriven(s, method);
    EXPECT_EQ(posY[1], 0) << MethodName(method);
    EXPECT_EQ(velY[2], 0);
    Real before = posY[1], late = 0;
    for (int k = 1; k <= 20000; ++k) {
      AdvanceDriven();
      if (simTime > 390) late = std::max(late, std::fabs(posY[2]));
      Real now = Oscillation(pulseAmplitude, 0.3, simTime);
      ASSERT_EQ(posY[1], now) << MethodName(method) << " t = " << simTime;
      ASSERT_NEAR(velY[1], (now - before) / dt, 1e-12) << MethodName(method) << " t = " << simTime;
      before = now;
    }
    EXPECT_GT(late, 0.5 * pulseAmplitude) << "the string still swings at 400 s";
  }
}

// A mode number tunes the oscillator, at each run's start, to that own
// frequency of the string in use: the fixed end's f_n = sqrt(K/m)/pi
// sin(n pi / 2N), the free end's sin((2n - 1) pi / (4N - 2)); a mode the
// string does not have leaves the frequency as it was.
TEST(Oscillation, AModeTunesTheFrequencyAtTheRunsStart) {
  struct Case {
    int16_t end, mode;
    Real k;
    Real expected;  // Hz
  } cases[] = {
      {fixedEnd, 3, 1.2, std::sqrt(6.0) / std::numbers::pi * std::sin(3 * std::numbers::pi / 60)},
      {freeEnd, 3, 1.2, std::sqrt(6.0) / std::numbers::pi * std::sin(5 * std::numbers::pi / 118)},
      {fixedEnd, 29, 4.8, std::sqrt(24.0) / std::numbers::pi * std::sin(29 * std::numbers::pi / 60)},
      {fixedEnd, 30, 1.2, 0.1},  // no 30th mode on 30 masses
  };
  for (const Case& c : cases) {
    DrivenString s;
    s.end = c.end;
    s.mode = c.mode;
    s.k = c.k;
    StartDriven(s, verletMethod);
    EXPECT_NEAR(driveFrequency, c.expected, 1e-12 * c.expected) << "mode " << c.mode << " end " << c.end;
  }
  // The options change the far end: the next run's start retunes.
  DrivenString s;
  s.mode = 3;
  StartDriven(s, verletMethod);
  farEnd = freeEnd;
  InitialState();
  EXPECT_NEAR(driveFrequency, cases[1].expected, 1e-12);
}

// The pulse drive is today's: the same bell, the driven end at A e^-4 at t = 0.
TEST(Drive, ThePulseIsTheDefault) {
  StartRun(templateData);
  EXPECT_EQ(driveKind, pulseDrive);
  EXPECT_EQ(DriveDisplacement(4.0), pulseAmplitude);
  EXPECT_EQ(posY[1], pulseAmplitude * std::exp(-4.0));
  driveKind = 0;  // not a drive kind: the pulse
  EXPECT_EQ(DriveDisplacement(4.0), pulseAmplitude);
}
