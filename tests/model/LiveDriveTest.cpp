// The drive changed while the string moves: the frequency with its phase
// kept, the amplitude over a ramp, the drive off (the oscillator at its next
// pass through 0) and on again from 0, the setup's scheduled stop, the hand,
// and changes of K and damping that the step can or cannot follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "display/ProgramString.h"
#include "model/Drive.h"
#include "model/EnergyBalance.h"
#include "model/Guards.h"
#include "model/LiveChanges.h"
#include "model/Samples.h"
#include "model/Stability.h"
#include "tests/model/DrivenFixture.h"
#include "tests/model/ModelFixture.h"

namespace {

constexpr Real twoPi = 2 * std::numbers::pi;

// The largest move of the driven end in one step while it runs to `until`,
// with the change made at `at`.
template <class Change>
Real LargestEndMove(Real at, Real until, Change change) {
  Real largest = 0, before = posY[1];
  bool changed = false;
  while (simTime < until) {
    if (!changed && simTime >= at) {
      change();
      changed = true;
    }
    AdvanceDriven();
    largest = std::max(largest, std::fabs(posY[1] - before));
    before = posY[1];
  }
  return largest;
}

// Every change keeps the driven end continuous: no step moves it further
// than the drive's own largest move in one step, A 2 pi f dt with the larger
// amplitude and frequency of before and after.
TEST(LiveDrive, TheDrivenEndNeverJumps) {
  struct Case {
    const char* what;
    Real amplitudeFactor, frequencyFactor;
    bool offAndOn;
  };
  const Case cases[] = {
      {"frequency up 10 %", 1, 1.1, false}, {"frequency down 1 %", 1, 1 / 1.01, false},
      {"amplitude up 10 %", 1.1, 1, false}, {"amplitude down 10 %", 1 / 1.1, 1, false},
      {"off, then on", 1, 1, true},
  };
  for (int16_t method : {midpointMethod, verletMethod}) {
    for (const Case& c : cases) {
      DrivenString s;
      s.frequency = 0.1;
      StartDriven(s, method);
      const Real a = pulseAmplitude, f = driveFrequency;
      // A change at an odd time, where the end is far from 0 and moving.
      const Real largest = LargestEndMove(13.37, 60, [&] {
        if (c.offAndOn) {
          SwitchDriveOff(simTime);
        } else {
          ChangeDriveFrequency(f * c.frequencyFactor, 0);
          ChangeDriveAmplitude(a * c.amplitudeFactor);
        }
      });
      if (c.offAndOn) {
        SwitchDriveOn();
        const Real after = LargestEndMove(0, 120, [] {});
        EXPECT_LE(after, a * twoPi * f * dt * (1 + 1e-9)) << c.what << ", on again";
        EXPECT_NEAR(drive.phaseTime, 60, dt) << c.what << ": on starts the phase from 0 at once";
      }
      const Real bound = std::max(1.0, c.amplitudeFactor) * a * twoPi * f * std::max(1.0, c.frequencyFactor) * dt;
      EXPECT_LE(largest, bound * (1 + 1e-4)) << c.what << ", " << MethodName(method);
      EXPECT_GT(largest, 0.9 * bound / std::max(c.amplitudeFactor, c.frequencyFactor)) << c.what;
    }
  }
}

// After a frequency change the end runs at the new frequency from the phase
// it had: y1 = A sin(phi0 + 2 pi f' (t - t0)).
TEST(LiveDrive, ANewFrequencyKeepsThePhase) {
  DrivenString s;
  StartDriven(s, midpointMethod);
  RunUntil(7);
  const Real t0 = simTime, phi0 = twoPi * 0.1 * t0;
  ChangeDriveFrequency(0.13, 0);
  RunUntil(20);
  EXPECT_NEAR(posY[1], pulseAmplitude * std::sin(phi0 + twoPi * 0.13 * (simTime - t0)), 1e-15);
}

// Off holds a sine at its next pass through 0; the end then rests there.
TEST(LiveDrive, OffStopsTheSineAtItsNextPassThroughZero) {
  DrivenString s;
  s.frequency = 0.1;  // passes through 0 every 5 s
  StartDriven(s, verletMethod);
  RunUntil(11);
  SwitchDriveOff(simTime);
  EXPECT_TRUE(DriveSwitchedOff());
  Real movedUntil = 0, before = posY[1];
  while (simTime < 30) {
    AdvanceDriven();
    if (posY[1] != 0 || before != 0) movedUntil = simTime;
    before = posY[1];
  }
  EXPECT_NEAR(movedUntil, 15, 2 * dt) << "the end comes to rest at t = 15 s, its next 0";
  EXPECT_EQ(posY[1], 0);
  EXPECT_EQ(velY[1], 0);
}

// A standing wave left alone with the drive off rings down: its energy decays
// as exp(-gamma t) (the force -m gamma v takes gamma of it a second).
TEST(LiveDrive, OffThenTheEnergyDecaysAtTheDampingRate) {
  for (int16_t method : {midpointMethod, verletMethod}) {
    DrivenString s;
    s.mode = 3;
    s.gamma = 0.01;
    StartDriven(s, method);
    RunUntil(300);
    SwitchDriveOff(simTime);
    RunUntil(320);
    const Real t1 = simTime, e1 = StringEnergy();
    RunUntil(420);
    const Real expected = e1 * std::exp(-dampingRate * (simTime - t1));
    EXPECT_NEAR(StringEnergy(), expected, 0.02 * expected) << MethodName(method);
  }
}

// The setup's off=T stops the drive by itself at T, as the key would.
TEST(LiveDrive, AScheduledStopComesAtItsTime) {
  DrivenString s;
  StartDriven(s, midpointMethod);
  driveOffTime = 12;
  RunUntil(11.9);
  EXPECT_FALSE(DriveSwitchedOff());
  RunUntil(12.1);
  EXPECT_TRUE(DriveSwitchedOff());
  EXPECT_NEAR(drive.stopPhase, 3 * std::numbers::pi, 1e-12) << "the pass through 0 after 12 s is at 15 s";
  InitialState();
  EXPECT_FALSE(DriveSwitchedOff()) << "a new run drives again";
}

// The hand: the end follows the pointer over a few steps and no faster than
// half the wave speed.
TEST(LiveDrive, TheHandFollowsThePointerWithinItsSpeedLimit) {
  DrivenString s;
  s.drive = handDrive;
  StartDriven(s, midpointMethod);
  const Real limit = HandSpeedLimit();
  ASSERT_GT(limit, 0);
  struct Mark {
    Real from, to, place;
  };
  const Mark path[] = {{0, 5, 0.001}, {5, 10, -0.002}, {10, 20, 0}};
  Real fastest = 0, before = posY[1];
  for (const Mark& m : path) {
    SetHandTarget(m.place);
    while (simTime < m.to - dt / 2) {
      AdvanceDriven();
      fastest = std::max(fastest, std::fabs(posY[1] - before) / dt);
      before = posY[1];
    }
    EXPECT_NEAR(posY[1], m.place, 1e-6) << "at " << m.to << " s the end stands where the hand points";
  }
  EXPECT_LE(fastest, limit * (1 + 1e-12));
  // A jerk far beyond the string's height moves the end no faster.
  SetHandTarget(1000);
  AdvanceDriven();
  EXPECT_NEAR(posY[1] - before, limit * dt, 1e-12);
}

// The driven end's place at any time within the step under way, as a force
// evaluation at the half step asks for it: the oscillator on its accumulated
// phase, the hand moving linearly from the step's start to its end.
TEST(LiveDrive, ThePlaceWithinAStep) {
  DrivenString s;
  StartDriven(s, midpointMethod);
  RunUntil(3);
  ChangeDriveFrequency(0.2, 0);
  const Real t0 = simTime, phi0 = twoPi * 0.1 * t0;
  RunUntil(4);
  const Real half = simTime - dt / 2;
  EXPECT_NEAR(DriveDisplacement(half), pulseAmplitude * std::sin(phi0 + twoPi * 0.2 * (half - t0)), 1e-16);

  s.drive = handDrive;
  StartDriven(s, midpointMethod);
  SetHandTarget(0.001);
  RunUntil(0.1);
  const Real from = drive.handFrom, to = drive.handTo;
  ASSERT_NE(from, to);
  EXPECT_EQ(DriveDisplacement(simTime), to);
  EXPECT_EQ(DriveDisplacement(simTime - dt), from);
  EXPECT_NEAR(DriveDisplacement(simTime - dt / 2), (from + to) / 2, 1e-15);
}

// K and damping: a change the step follows is taken at once (the own
// frequencies follow K); one it cannot is refused and changes nothing.
TEST(LiveDrive, KAndDampingChangesAreTakenOrRefused) {
  DrivenString s;
  StartDriven(s, midpointMethod);
  RunUntil(10);
  const Real f1 = OwnFrequencyOfMode(1);
  EXPECT_EQ(ChangeSpringConstant(1.32), "");
  EXPECT_EQ(springConstant, 1.32);
  EXPECT_EQ(stiffness[2], 1.32);
  EXPECT_NEAR(OwnFrequencyOfMode(1), f1 * std::sqrt(1.32 / 1.2), 1e-12) << "own frequencies go as sqrt(K)";
  const Real residual = BalanceResidual();
  RunUntil(20);
  EXPECT_NEAR(BalanceResidual(), residual, 1e-3 * std::fabs(energyBalance.work)) << "the change of K is counted as work";
  EXPECT_EQ(ChangeDamping(0.005), "");
  EXPECT_EQ(dampingRate, 0.005);

  const Real y = posY[10], k = springConstant, gamma = dampingRate;
  const std::string tooStiff = ChangeSpringConstant(1e6);
  const std::string tooDamped = ChangeDamping(1e3);
  EXPECT_NE(tooStiff.find("cannot follow"), std::string::npos) << tooStiff;
  EXPECT_NE(tooDamped.find("cannot follow"), std::string::npos) << tooDamped;
  EXPECT_EQ(springConstant, k);
  EXPECT_EQ(dampingRate, gamma);
  EXPECT_EQ(posY[10], y);
}

// A standing wave whose springs are stiffened or slackened as it swings holds
// more or less energy at once; the stability watch does not take that for an
// unstable run.
TEST(LiveDrive, ChangesOfKAreNoInstability) {
  for (Real factor : {1.1, 1 / 1.1}) {
    for (int16_t method : {midpointMethod, verletMethod}) {
      DrivenString s;
      s.mode = 3;
      s.gamma = 0.01;
      StartDriven(s, method);
      RunUntil(200);
      for (int i = 1; i <= 5; ++i) {
        ASSERT_EQ(ChangeSpringConstant(springConstant * factor), "");
        RunUntil(200 + 20 * i);
      }
      RunUntil(400);
      EXPECT_FALSE(MotionUnstable()) << MethodName(method) << ", K x " << factor << " five times";
    }
  }
}

TEST(LiveDrive, DampingStepsFinelyNearZero) {
  struct Case {
    Real from;
    bool up;
    Real to;
  };
  const Case cases[] = {{0, true, 0.001},  {0.001, true, 0.002}, {0.002, true, 0.005}, {0.005, true, 0.01},
                        {0.01, false, 0.005}, {0.001, false, 0},  {0, false, 0},        {0.003, true, 0.005},
                        {0.003, false, 0.002}, {10, true, 10}};
  for (const Case& c : cases)
    EXPECT_EQ(NextDampingRate(c.from, c.up), c.to) << c.from << (c.up ? " up" : " down");
}

}  // namespace
