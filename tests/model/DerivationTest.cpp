// Defaults, the sample axis and the derivation of the per-point data.
#include <gtest/gtest.h>

#include <cmath>
#include "tests/model/ModelFixture.h"

// Checks the global model state that a run is built on: the stored defaults, the sample axis, and
// the spacing, masses and far-end delay derived from the string's data. The derivation tests go
// through StartRun, whose data are the number of masses, left and right mass, pulse amplitude and
// duration, and time step. Here spacing, delaySteps and a mass get odd values first: deriving from
// the default five masses would turn the spacing 7 into 20 / 5 = 4, so a derivation hidden in
// SetDefaults would show.
TEST(Defaults, StoreTheStartingValuesAndLeaveTheDerivedDataAlone) {
  ResetModelState();
  spacing = 7;
  delaySteps = 9;
  masses[3] = 0.5;
  SetDefaults();
  EXPECT_EQ(massCount, 5);
  EXPECT_EQ(dt, 0.05);
  EXPECT_EQ(pulseAmplitude, 1.5);
  EXPECT_EQ(pulseDuration, 10.0);
  EXPECT_EQ(leftMass, 0.2);
  EXPECT_EQ(rightMass, 0.2);
  EXPECT_EQ(leftStiffness, 1.2);
  EXPECT_EQ(rightStiffness, 1.2);
  EXPECT_EQ(leftRestLength, 0);
  EXPECT_EQ(rightRestLength, 0);
  EXPECT_EQ(graphYMax, 2.0);
  EXPECT_EQ(graphYMin, -2.0);
  EXPECT_EQ(solutionMethod, 1);
  EXPECT_EQ(plotType, 2);
  EXPECT_EQ(displayEvery, 10);
  EXPECT_EQ(curveType1, 1);
  EXPECT_EQ(curveType2, 1);
  EXPECT_EQ(atomIndex1, 3);
  EXPECT_EQ(atomIndex2, 21);
  EXPECT_EQ(spacing, 7);
  EXPECT_EQ(delaySteps, 9);
  EXPECT_EQ(masses[3], 0.5);
}

// Entry i holds i - 1, since the array is used from index 1: entry 201 holds 200.
TEST(Defaults, SampleAxisCountsSamplesFromZero) {
  ResetModelState();
  FillSampleAxis();
  EXPECT_EQ(sampleAxis[1], 0);
  EXPECT_EQ(sampleAxis[100], 99);
  EXPECT_EQ(sampleAxis[201], 200);
  EXPECT_EQ(sampleAxis[202], 0) << "entries above 201 are not used";
}

// The halves split at (N + 1) div 2; point 1 is always left, point N+1 right.
TEST(Derivation, SplitsTheStringIntoHalves) {
  // With N = 5 the split is 6 div 2 = 3, so points 1 to 3 are left and 4 to 6 right. The spacing h
  // is 20 m / N.
  struct Case {
    int16_t n;
    int16_t lastLeft;
    Real h;
  } cases[] = {{1, 1, 20.0}, {5, 3, 4.0}, {30, 15, 20.0 / 30}, {50, 25, 0.4}};
  for (const Case& c : cases) {
    StartRun({c.n, 0.3, 0.7, 1.5, 2.0, 0.02});
    // Runs to N + 1 so that the far end's own entry is checked too.
    for (int i = 1; i <= c.n + 1; ++i) {
      Real expected = i <= c.lastLeft ? 0.3 : 0.7;
      EXPECT_EQ(masses[i], expected) << "N " << c.n << " point " << i;
      EXPECT_EQ(stiffness[i], 1.2) << "N " << c.n << " spring " << i;
      EXPECT_EQ(restLength[i], 0) << "N " << c.n << " spring " << i;
    }
    EXPECT_DOUBLE_EQ(spacing, c.h) << "N " << c.n;
    EXPECT_DOUBLE_EQ(barWidth, c.h / 2) << "N " << c.n;
  }
}

TEST(Derivation, TemplateDataGiveTheFarEndDelay) {
  StartRun(templateData);
  EXPECT_NEAR(spacing, 0.6667, 1e-4);
  EXPECT_NEAR(barWidth, 0.3333, 1e-4);
  EXPECT_NEAR(spacing / crossingTime, 1.633, 1e-3) << "wave speed in the right half";
  EXPECT_NEAR(crossingTime, 0.408, 1e-3);
  EXPECT_EQ(delaySteps, 20);
}

TEST(Derivation, OnlyTheRightMassSetsTheDelay) {
  StartRun({30, 0.2, 0.2, 1.5, 2.0, 0.02});
  Real uniform = crossingTime;
  StartRun({30, 3.0, 0.2, 1.5, 2.0, 0.02});
  EXPECT_EQ(crossingTime, uniform) << "left mass changed the delay";
  StartRun({30, 0.2, 0.8, 1.5, 2.0, 0.02});
  EXPECT_NEAR(crossingTime, 2 * uniform, 1e-12) << "four times the mass, half the speed";
  // 0.8165 s / 0.02 s is 40.8 steps, and 40 is expected: the fraction is dropped, not rounded.
  EXPECT_EQ(delaySteps, 40);
}

// Data the model cannot use are bounded into a string it can step.
TEST(Derivation, BoundsDataTheModelCannotUse) {
  // The smallest and largest delay agree in every row, so each delay is exact. A step of 1e-9 s
  // would need about 4e8 steps and is held at 400. N = 75 keeps the delay of 20 because the
  // crossing time does not depend on N.
  struct Case {
    const char* what;
    StringData data;
    int16_t n;
    int16_t minDelay, maxDelay;
  } cases[] = {
      {"no masses", {0, 0.2, 0.2, 1.5, 2, 0.02}, 1, 20, 20},
      {"negative N", {-4, 0.2, 0.2, 1.5, 2, 0.02}, 1, 20, 20},
      {"above 50", {75, 0.2, 0.2, 1.5, 2, 0.02}, 50, 20, 20},
      {"time step 0", {30, 0.2, 0.2, 1.5, 2, 0.0}, 30, 400, 400},
      {"tiny time step", {30, 0.2, 0.2, 1.5, 2, 1e-9}, 30, 400, 400},
      {"right mass 0", {30, 0.2, 0.0, 1.5, 2, 0.02}, 30, 0, 0},
      {"negative right mass", {30, 0.2, -1.0, 1.5, 2, 0.02}, 30, 0, 0},
      {"NaN right mass", {30, 0.2, NAN, 1.5, 2, 0.02}, 30, 0, 0},
  };
  for (const Case& c : cases) {
    StartRun(c.data);
    EXPECT_EQ(massCount, c.n) << c.what;
    // Without the bound on N, zero masses would divide 20 m by 0.
    EXPECT_TRUE(std::isfinite(spacing) && std::isfinite(barWidth)) << c.what;
    // A NaN mass fails every ordered comparison, so a plain test for mass <= 0 would let it
    // through to here.
    EXPECT_TRUE(std::isfinite(crossingTime)) << c.what;
    EXPECT_GE(delaySteps, c.minDelay) << c.what;
    EXPECT_LE(delaySteps, c.maxDelay) << c.what;
  }
}
