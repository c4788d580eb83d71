// The string's state in its own modes: the projection gives the shape back,
// the modes' energies add up to the string's energy, and a mode alone fills
// its own bar only.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include "display/ProgramString.h"
#include "model/ModeEnergies.h"
#include "model/Samples.h"
#include "tests/common/CountingAllocator.h"
#include "tests/model/ModeStringFixture.h"

namespace {

// A straight string, then points 2..N displaced and moving at random (up to
// 2 mm and 2 mm/s); the driven end at rest at 0 and the far end as the model
// keeps it.
void RandomState(unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<Real> around(-0.002, 0.002);
  StraightString();
  for (int i = 2; i <= massCount; ++i) {
    posY[i] = around(random);
    velY[i] = around(random);
  }
  PlaceFarEnd();
}

Real LargestDisplacement(const PointArray& y) {
  Real largest = 0;
  for (int i = 2; i <= massCount; ++i) largest = std::fmax(largest, std::fabs(y[i]));
  return largest;
}

class ModeProjection : public testing::TestWithParam<ModeString> {
 protected:
  void SetUp() override {
    ModeString s = GetParam();
    DeriveModeString(s);
    ComputeOwnModes(s.k, s.end);
    ASSERT_EQ(ownModes.count, s.n - 1);
  }
};

TEST_P(ModeProjection, RebuildsTheShapeAndTheVelocities) {
  for (unsigned seed = 1; seed <= 5; ++seed) {
    RandomState(seed);
    ProjectOnModes(posY, velY);
    PointArray y{}, v{};
    ShapeFromModes(modeEnergies.coordinate, y);
    ShapeFromModes(modeEnergies.rate, v);
    Real scaleY = LargestDisplacement(posY), scaleV = LargestDisplacement(velY);
    for (int i = 2; i <= massCount; ++i) {
      EXPECT_NEAR(y[i], posY[i], 1e-12 * scaleY) << "seed " << seed << ", point " << i;
      EXPECT_NEAR(v[i], velY[i], 1e-12 * scaleV) << "seed " << seed << ", point " << i;
    }
  }
}

TEST_P(ModeProjection, EnergiesAddUpToTheStringsEnergy) {
  for (unsigned seed = 1; seed <= 5; ++seed) {
    RandomState(seed);
    ProjectOnModes(posY, velY);
    Real sum = 0;
    for (int k = 1; k <= modeEnergies.count; ++k) {
      EXPECT_GE(modeEnergies.energy[k], 0);
      sum += modeEnergies.energy[k];
    }
    Real e = StringEnergy();
    EXPECT_NEAR(modeEnergies.total, e, 1e-9 * e) << "seed " << seed;
    EXPECT_NEAR(sum, modeEnergies.total, 1e-12 * e);
  }
}

// A string swinging in mode k alone, y = a v_k and y' = b v_k: all its energy,
// (b^2 + omega_k^2 a^2) / 2, is in bar k. (The amplitudes keep the energy well
// above the 1e-15 J that the spring energies of the straight string carry from
// the rounding of the points' places along it.)
TEST_P(ModeProjection, OneModeFillsItsOwnBarOnly) {
  const Real a = 0.01, b = -0.005;
  for (int k = 1; k <= ownModes.count; ++k) {
    StraightString();
    for (int i = 2; i <= massCount; ++i) {
      posY[i] = a * ownModes.shape[k][i];
      velY[i] = b * ownModes.shape[k][i];
    }
    PlaceFarEnd();
    ProjectOnModes(posY, velY);
    Real w = ownModes.omega[k];
    Real ek = 0.5 * (b * b + w * w * a * a);
    EXPECT_NEAR(modeEnergies.energy[k], ek, 1e-12 * ek) << "mode " << k;
    EXPECT_NEAR(modeEnergies.total, StringEnergy(), 1e-9 * ek) << "mode " << k;
    for (int l = 1; l <= ownModes.count; ++l) {
      if (l == k) continue;
      EXPECT_LT(modeEnergies.energy[l], 1e-20 * ek) << "mode " << k << " in bar " << l;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Strings, ModeProjection, testing::Values(
    ModeString{2, 0.2, 0.2, 1.2, fixedEnd}, ModeString{2, 0.2, 0.2, 1.2, freeEnd},
    ModeString{7, 0.2, 0.8, 1.2, fixedEnd}, ModeString{7, 0.8, 0.2, 1.2, freeEnd},
    ModeString{30, 0.2, 0.2, 1.2, fixedEnd}, ModeString{30, 0.2, 0.05, 4.8, freeEnd},
    ModeString{50, 0.2, 0.8, 0.3, fixedEnd}, ModeString{50, 0.01, 1.0, 1.2, freeEnd}),
    [](const testing::TestParamInfo<ModeString>& info) {
      // Appended piece by piece: GCC 12 warns falsely on a literal plus a temporary string.
      std::string name = "N";
      name += std::to_string(info.param.n);
      name += '_';
      name += EndName(info.param.end);
      name += '_';
      name += std::to_string(info.index);
      return name;
    });

// Known frequencies without shapes give nothing to project on.
TEST(ModeProjection, NeedsTheShapes) {
  DeriveModeString({30, 0.2, 0.8, 1.2, fixedEnd});
  ComputeOwnFrequencies(1.2, fixedEnd);
  RandomState(3);
  ProjectOnModes(posY, velY);
  EXPECT_EQ(modeEnergies.count, 0);
  EXPECT_EQ(modeEnergies.total, 0);
}

// The projection runs every frame: it works on fixed tables only.
TEST(ModeProjection, AllocatesNothing) {
  DeriveModeString({50, 0.2, 0.8, 1.2, fixedEnd});
  ComputeOwnModes(1.2, fixedEnd);
  RandomState(7);
  PointArray y{};
  long before = AllocationCount();
  ProjectOnModes(posY, velY);
  ShapeFromModes(modeEnergies.coordinate, y);
  EXPECT_EQ(AllocationCount() - before, 0);
  EXPECT_TRUE(CountingAllocatorInUse()) << "the counting allocator is not in use";
}

}  // namespace
