// The string's physics in numbers against values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include "display/ProgramString.h"
#include "model/Derivation.h"
#include "model/StringPhysics.h"
#include "tests/model/ModeStringFixture.h"

namespace {

void ExpectHalf(const HalfPhysics& half, Real m, Real tension, Real mu, Real speed, Real z, Real top) {
  EXPECT_DOUBLE_EQ(half.pointMass, m);
  EXPECT_DOUBLE_EQ(half.tension, tension);
  EXPECT_DOUBLE_EQ(half.massPerLength, mu);
  EXPECT_DOUBLE_EQ(half.waveSpeed, speed);
  EXPECT_DOUBLE_EQ(half.impedance, z);
  EXPECT_DOUBLE_EQ(half.highestFrequency, top);
}

// The template string: N 30, h = 2/3 m, 0.2 kg, k 1.2 N/m. T = 0.8 N,
// mu = 0.3 kg/m, v = sqrt(8/3) m/s, Z = sqrt(0.24) kg/s, f = sqrt(6)/pi Hz; no
// junction, so nothing reflects and all is transmitted.
TEST(StringPhysics, TemplateString) {
  DeriveModeString({30, 0.2, 0.2, 1.2, fixedEnd});
  ComputeStringPhysics(1.2);
  EXPECT_DOUBLE_EQ(stringPhysics.springConstant, 1.2);
  EXPECT_DOUBLE_EQ(stringPhysics.spacing, 20.0 / 30);
  ExpectHalf(stringPhysics.left, 0.2, 0.8, 0.3, 1.632993161855452, 0.4898979485566356, 0.779696801233676);
  ExpectHalf(stringPhysics.right, 0.2, 0.8, 0.3, 1.632993161855452, 0.4898979485566356, 0.779696801233676);
  EXPECT_DOUBLE_EQ(stringPhysics.reflection, 0);
  EXPECT_DOUBLE_EQ(stringPhysics.transmission, 1);
  // The far end's delay is the same crossing time h / v.
  EXPECT_NEAR(spacing / stringPhysics.right.waveSpeed, CrossingTime(30, 0.2, 1.2), 1e-15);
}

// N 20 (h = 1 m), 0.3 kg, k 4.8 N/m: T = 4.8 N, mu = 0.3 kg/m, v = 4 m/s,
// Z = 1.2 kg/s, f = 4/pi Hz.
TEST(StringPhysics, StifferString) {
  DeriveModeString({20, 0.3, 0.3, 4.8, fixedEnd});
  ComputeStringPhysics(4.8);
  ExpectHalf(stringPhysics.left, 0.3, 4.8, 0.3, 4.0, 1.2, 4 / std::numbers::pi);
}

// A right half four times as heavy has twice the impedance: a third of the
// wave comes back upside down and two thirds go on; the other way round a
// third comes back upright and four thirds go on.
TEST(StringPhysics, Junction) {
  DeriveModeString({30, 0.2, 0.8, 1.2, fixedEnd});
  ComputeStringPhysics(1.2);
  EXPECT_DOUBLE_EQ(stringPhysics.right.impedance, 2 * stringPhysics.left.impedance);
  EXPECT_DOUBLE_EQ(stringPhysics.right.waveSpeed, stringPhysics.left.waveSpeed / 2);
  EXPECT_DOUBLE_EQ(stringPhysics.right.highestFrequency, stringPhysics.left.highestFrequency / 2);
  EXPECT_DOUBLE_EQ(stringPhysics.reflection, -1.0 / 3);
  EXPECT_DOUBLE_EQ(stringPhysics.transmission, 2.0 / 3);
  DeriveModeString({30, 0.8, 0.2, 1.2, fixedEnd});
  ComputeStringPhysics(1.2);
  EXPECT_DOUBLE_EQ(stringPhysics.reflection, 1.0 / 3);
  EXPECT_DOUBLE_EQ(stringPhysics.transmission, 4.0 / 3);
}

// Quantities without meaning are 0, never NaN or infinite.
TEST(StringPhysics, UnusableDataGiveZeros) {
  DeriveModeString({30, 0, 0.2, 1.2, fixedEnd});
  ComputeStringPhysics(1.2);
  EXPECT_EQ(stringPhysics.left.waveSpeed, 0);
  EXPECT_EQ(stringPhysics.left.impedance, 0);
  EXPECT_GT(stringPhysics.right.waveSpeed, 0);
  EXPECT_EQ(stringPhysics.reflection, 0);
  EXPECT_EQ(stringPhysics.transmission, 0);
  DeriveModeString({30, 0.2, 0.2, 1.2, fixedEnd});
  ComputeStringPhysics(0);
  EXPECT_EQ(stringPhysics.springConstant, 0);
  EXPECT_EQ(stringPhysics.left.tension, 0);
  EXPECT_EQ(stringPhysics.right.highestFrequency, 0);
  ResetModelState();  // nothing derived: no spacing
  ComputeStringPhysics(1.2);
  EXPECT_EQ(stringPhysics.spacing, 0);
  EXPECT_EQ(stringPhysics.left.massPerLength, 0);
}

}  // namespace
