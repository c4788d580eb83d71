// The graph screen's ranges hold an oscillator-driven run: the standing wave
// at a mode, the beats off a mode, the wave into the absorbing end; and they
// are not so wide that the run shrinks to a line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "display/GraphScreen.h"
#include "display/ProgramString.h"
#include "model/Derivation.h"
#include "model/ModelState.h"
#include "model/Pulse.h"
#include "model/Samples.h"
#include "model/Stepping.h"
#include "tests/common/ResetLayers.h"
#include "toolkit/Viewports.h"

namespace {

struct DrivenCase {
  const char* name;
  int16_t end, mode;
  Real frequency, gamma, rightKg;
  Real seconds;
};

void StartDrivenRun(const DrivenCase& c) {
  ResetEveryLayer();
  SetDefaults();
  FillSampleAxis();
  massCount = 30;
  leftMass = 0.2;
  rightMass = c.rightKg;
  dt = 0.02;
  pulseAmplitude = 0.0015;
  farEnd = c.end;
  driveKind = oscillatorDrive;
  driveFrequency = c.frequency;
  driveMode = c.mode;
  dampingRate = c.gamma;
  solutionMethod = 2;
  DeriveString();
  InitialState();
  SetUpGraphScreen();
}

}  // namespace

// Over the run each point's y (mm), vy (mm/s) and energy (microjoule) stay
// within the scales of the cartoon, the y graph, the vy graph and the energy
// bars; the largest y fills at least a fifth of the range.
TEST(DriveRanges, HoldTheDrivenSwing) {
  const DrivenCase cases[] = {
      {"standing wave, mode 3", fixedEnd, 3, 0, 0.05, 0.2, 300},
      {"free end, mode 2", freeEnd, 2, 0, 0.05, 0.2, 300},
      {"beats beside mode 2", fixedEnd, 0, 0.083, 0.02, 0.2, 300},
      {"into the absorbing end", absorbingEnd, 0, 0.1, 0, 0.2, 100},
      {"heavy to light, absorbing", absorbingEnd, 0, 0.1, 0, 0.05, 100},
      {"light damping at mode 1", fixedEnd, 1, 0, 0.01, 0.2, 300},
  };
  for (const DrivenCase& c : cases) {
    StartDrivenRun(c);
    Real y = 0, vy = 0, energy = 0;
    while (simTime < c.seconds) {
      AdvanceStep();
      for (int16_t i = 1; i <= massCount + 1; ++i) {
        y = std::max(y, 1000 * std::fabs(posY[i]));
        vy = std::max(vy, 1000 * std::fabs(velY[i]));
        energy = std::max(energy, 1e6 * KineticEnergy(i));
      }
    }
    EXPECT_LE(y, graphYMax) << c.name;
    EXPECT_EQ(scales[cartoonScale].yMax, graphYMax) << c.name;
    EXPECT_EQ(scales[1].yMax, graphYMax) << c.name;
    EXPECT_GE(y, 0.2 * graphYMax) << c.name << ": a swing of " << y << " mm in a range of " << graphYMax;
    EXPECT_LE(vy, scales[2].yMax) << c.name;
    EXPECT_LE(energy, scales[energyScale].yMax) << c.name;
  }
}

// The pulse's ranges are the pulse's: a drive left on the pulse widens nothing.
TEST(DriveRanges, ThePulseKeepsItsRanges) {
  DrivenCase c{"pulse", fixedEnd, 0, 0.1, 0, 0.2, 0};
  StartDrivenRun(c);
  const Real oscillatorRange = graphYMax;
  driveKind = pulseDrive;
  SetUpGraphScreen();
  EXPECT_EQ(graphYMax, 2.0) << "the template pulse's 2 mm";
  EXPECT_GT(oscillatorRange, graphYMax) << "beats beside a mode need more";
}

// The options screen lays the graphs out for a new far end before the run's
// start retunes a chosen mode to it: the ranges are those of the new end's
// mode already.
TEST(DriveRanges, FollowAModeToTheFarEndTheOptionsChoose) {
  StartDrivenRun({"mode 2", fixedEnd, 2, 0, 0.05, 0.2, 0});
  farEnd = freeEnd;
  SetUpGraphScreen();
  const Real laidOut = graphYMax;
  InitialState();
  SetUpGraphScreen();
  EXPECT_EQ(graphYMax, laidOut);
  Real y = 0;
  while (simTime < 300) {
    AdvanceStep();
    for (int16_t i = 1; i <= massCount + 1; ++i) y = std::max(y, 1000 * std::fabs(posY[i]));
  }
  EXPECT_LE(y, laidOut);
  EXPECT_GE(y, 0.2 * laidOut);
}
