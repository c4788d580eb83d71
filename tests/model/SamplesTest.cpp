// Trace samples and the energies of points and springs.
#include <gtest/gtest.h>

#include "tests/model/ModelFixture.h"

TEST(RecordSample, QuantitiesInDisplayUnits) {
  StartRun({10, 0.2, 0.2, 1.5, 2.0, 0.02});
  posY[3] = 0.002;
  velY[3] = 0.01;
  accY[3] = 0.5;
  posX[3] = 1.3;
  struct Case {
    int16_t atom, curve;
    Real expected;
  } cases[] = {
      {3, 1, 2.0},    // y, mm
      {3, 2, 10.0},   // vy, mm/s
      {3, 3, 500.0},  // ay, mm/s/s
      {3, 4, 1.3},    // x, m, unscaled
      {3, 0, 7.0},    // unknown codes leave the entry as it was
      {3, 5, 7.0},
      {11, 1, 0.0},   // point N+1, the far end, at rest
      {12, 1, 0.0},   // beyond the string
      {21, 2, 0.0},
      {0, 1, 0.0},    // below the string
      {-4, 1, 0.0},
  };
  for (const Case& c : cases) {
    sampleIndex = 4;
    trace1[5] = trace2[5] = 7.0;
    atomIndex1 = atomIndex2 = c.atom;
    curveType1 = curveType2 = c.curve;
    RecordSample();
    EXPECT_EQ(sampleIndex, 5);
    EXPECT_DOUBLE_EQ(trace1[5], c.expected) << "atom " << c.atom << " curve " << c.curve;
    EXPECT_DOUBLE_EQ(trace2[5], c.expected) << "atom " << c.atom << " curve " << c.curve;
  }
}

// After 201 samples a sweep restarts at entry 2 with the last sample in entry 1.
TEST(RecordSample, SweepRestartsAfter201Samples) {
  StartRun(templateData);
  atomIndex1 = 3;
  for (int frame = 1; frame <= 200; ++frame) {
    posY[3] = frame * 1e-3;
    RecordSample();
  }
  EXPECT_EQ(sampleIndex, 201);
  EXPECT_DOUBLE_EQ(trace1[201], 200.0);
  posY[3] = 0.5;
  RecordSample();
  EXPECT_EQ(sampleIndex, 2);
  EXPECT_DOUBLE_EQ(trace1[1], 200.0);
  EXPECT_DOUBLE_EQ(trace1[2], 500.0);
  EXPECT_DOUBLE_EQ(trace1[3], 2.0) << "the old sweep stays until overwritten";
}

TEST(Energies, ZeroForTheStraightStringAtRest) {
  for (int16_t n : {1, 5, 30, 50}) {
    StartRun({n, 0.2, 0.7, 0.0, 2.0, 0.02});  // no pulse: straight
    for (int16_t i = 1; i <= n; ++i) EXPECT_NEAR(SpringEnergy(i), 0, 1e-14) << "N " << n << " spring " << i;
    for (int16_t i = 2; i <= n + 1; ++i) EXPECT_EQ(KineticEnergy(i), 0) << "N " << n << " point " << i;
  }
}

// The energies of the motion across the string; along it only a spring with a
// rest length couples the two motions and counts both.
TEST(Energies, OfAMovingPointAndAStretchedSpring) {
  StartRun({10, 0.2, 0.4, 1.5, 2.0, 0.02});  // h = 2
  velX[8] = 0.01;
  velY[8] = 0.02;
  EXPECT_DOUBLE_EQ(KineticEnergy(8), 0.5 * 0.4 * 0.02 * 0.02);
  // Spring 4 tilted by 3 mm: K dy^2 / 2.
  posY[5] = 0.003;
  EXPECT_NEAR(SpringEnergy(4), 0.5 * 1.2 * 0.003 * 0.003, 1e-18);
  // Spring 6 shortened to 1.5 m along the string: the motion along is no part of it.
  posX[7] = posX[6] + 1.5;
  EXPECT_EQ(SpringEnergy(6), 0);
  // A spring with a rest length: K ((L - L0)^2 - (h - L0)^2) / 2, negative when
  // shorter than in the straight string; its end points' motion along counts.
  restLength[6] = 0.5;
  EXPECT_NEAR(SpringEnergy(6), 0.5 * 1.2 * (1.0 - 1.5 * 1.5), 1e-12);
  velX[7] = 0.01;
  EXPECT_DOUBLE_EQ(KineticEnergy(7), 0.5 * 0.4 * 0.01 * 0.01);
  // The ends are the string's boundary: they hold none of its energy.
  velY[1] = velY[11] = 0.02;
  for (int16_t off : {-1, 0, 1, 11, 12, 60}) EXPECT_EQ(KineticEnergy(off), 0) << "point " << off;
  for (int16_t off : {-1, 0, 11, 60}) EXPECT_EQ(SpringEnergy(off), 0) << "spring " << off;
  EXPECT_DOUBLE_EQ(StringEnergy(), StringKineticEnergy() + StringPotentialEnergy());
}

// The motion across the string is linear: its energies over A^2 do not depend
// on the amplitude, from the smallest the data screen takes to the largest,
// while the pulse runs along the string and after a fixed end sent it back.
TEST(Energies, ScaleAsTheSquareOfTheAmplitude) {
  for (int16_t end : {absorbingEnd, fixedEnd}) {
    Real kinetic[5] = {}, potential[5] = {};
    const Real amplitudes[] = {1.5, 1e-6, 1e-3, 1e3, 99999};
    for (int a = 0; a < 5; ++a) {
      StartRun({30, 0.2, 0.2, amplitudes[a], 2.0, 0.02});
      farEnd = end;
      InitialState();
      for (int k = StepsFor(end == fixedEnd ? 24 : 8); k > 0; --k) Advance();
      kinetic[a] = StringKineticEnergy() / (pulseAmplitude * pulseAmplitude);
      potential[a] = StringPotentialEnergy() / (pulseAmplitude * pulseAmplitude);
      ASSERT_GT(kinetic[a], 0);
      ASSERT_GT(potential[a], 0);
      EXPECT_NEAR(kinetic[a], kinetic[0], 1e-12 * kinetic[0]) << "end " << end << ", " << amplitudes[a] << " mm";
      EXPECT_NEAR(potential[a], potential[0], 1e-12 * potential[0]) << "end " << end << ", " << amplitudes[a] << " mm";
    }
  }
}
