// The own frequencies and mode shapes of the string: against the closed forms
// of a uniform string, against an independent count of eigenvalues for two
// densities, and against the model's own spring forces.
#include <gtest/gtest.h>

#include <cmath>
#include <cctype>
#include <numbers>
#include <string>
#include "display/ProgramString.h"
#include "model/OwnFrequencies.h"
#include "model/Stepping.h"
#include "tests/common/CountingAllocator.h"
#include "tests/model/ModeStringFixture.h"

namespace {

// The n-th frequency of a uniform string of N masses m and springs k, points
// 2..N moving and the driven end held: sin(n pi / 2N) with a fixed far end,
// sin((2n - 1) pi / (4N - 2)) with a free one (its massless ring leaves point N
// on one spring: the string and its mirror image, joined by a spring that is
// never stretched, are a fixed string of 2N - 1 springs in a symmetric mode).
Real ClosedForm(const ModeString& s, int n) {
  Real top = std::sqrt(s.k / s.leftKg) / std::numbers::pi;
  Real angle = s.end == freeEnd ? (2 * n - 1) * std::numbers::pi / (4 * s.n - 2)
                                : n * std::numbers::pi / (2 * s.n);
  return top * std::sin(angle);
}

class UniformString : public testing::TestWithParam<ModeString> {};

TEST_P(UniformString, FrequenciesMatchTheClosedForm) {
  ModeString s = GetParam();
  DeriveModeString(s);
  ASSERT_EQ(stiffness[1], s.k) << "the model's K on every spring";
  ASSERT_EQ(stiffness[s.n + 1], s.k);
  ComputeOwnModes(springConstant, s.end);
  ASSERT_EQ(ownModes.count, s.n - 1);
  EXPECT_EQ(ownModes.end, s.end);
  EXPECT_TRUE(ownModes.hasShapes);
  for (int n = 1; n < s.n; ++n) {
    Real f = ClosedForm(s, n);
    EXPECT_NEAR(ownModes.frequency[n], f, 1e-10 * f) << "mode " << n;
    EXPECT_NEAR(ownModes.omega[n], 2 * std::numbers::pi * f, 1e-10 * 2 * std::numbers::pi * f);
  }
}

INSTANTIATE_TEST_SUITE_P(Strings, UniformString, testing::Values(
    ModeString{2, 0.2, 0.2, 1.2, fixedEnd}, ModeString{2, 0.2, 0.2, 1.2, freeEnd},
    ModeString{3, 0.2, 0.2, 1.2, fixedEnd}, ModeString{3, 0.2, 0.2, 1.2, freeEnd},
    ModeString{30, 0.2, 0.2, 1.2, fixedEnd}, ModeString{30, 0.2, 0.2, 1.2, freeEnd},
    ModeString{50, 0.2, 0.2, 1.2, fixedEnd}, ModeString{50, 0.2, 0.2, 1.2, freeEnd},
    ModeString{50, 0.05, 0.05, 0.3, fixedEnd}, ModeString{49, 3.0, 3.0, 4.8, freeEnd}));

// The generalised problem K v = lambda M v counted without Eigen: the pivots
// d_i of the LDL^T factors of K - lambda M (a tridiagonal matrix) have as many
// negative signs as there are eigenvalues below lambda (Sylvester's law of
// inertia), and bisection on that count pins each eigenvalue down.
struct Tridiagonal {
  int count;
  Real diagonal[maxModes], offDiagonal[maxModes], mass[maxModes];
};

Tridiagonal SpringMatrix(const ModeString& s) {
  Tridiagonal t{};
  t.count = s.n - 1;
  for (int j = 0; j < t.count; ++j) {
    int i = j + 2;
    t.mass[j] = masses[i];
    t.diagonal[j] = (i == s.n && s.end == freeEnd) ? s.k : 2 * s.k;
    t.offDiagonal[j] = -s.k;
  }
  return t;
}

int EigenvaluesBelow(const Tridiagonal& t, Real lambda) {
  int negative = 0;
  Real d = 1;
  for (int j = 0; j < t.count; ++j) {
    Real coupling = j == 0 ? 0 : t.offDiagonal[j - 1] * t.offDiagonal[j - 1] / d;
    d = t.diagonal[j] - lambda * t.mass[j] - coupling;
    if (d == 0) d = -1e-300;  // lambda is an eigenvalue of the leading block: count it as below
    if (d < 0) ++negative;
  }
  return negative;
}

Real BisectEigenvalue(const Tridiagonal& t, int n) {
  Real lightest = t.mass[0];
  for (int j = 0; j < t.count; ++j) lightest = std::fmin(lightest, t.mass[j]);
  Real low = 0, high = 4 * std::fabs(t.offDiagonal[0]) / lightest;  // Gershgorin's bound of M^-1 K
  for (int round = 0; round < 200 && high - low > 1e-16 * high; ++round) {
    Real middle = 0.5 * (low + high);
    if (EigenvaluesBelow(t, middle) >= n) high = middle;
    else low = middle;
  }
  return 0.5 * (low + high);
}

class TwoDensityString : public testing::TestWithParam<ModeString> {};

TEST_P(TwoDensityString, FrequenciesMatchTheEigenvalueCount) {
  ModeString s = GetParam();
  DeriveModeString(s);
  ComputeOwnModes(s.k, s.end);
  ASSERT_EQ(ownModes.count, s.n - 1);
  Tridiagonal t = SpringMatrix(s);
  for (int n = 1; n < s.n; ++n) {
    Real omega = std::sqrt(BisectEigenvalue(t, n));
    EXPECT_NEAR(ownModes.omega[n], omega, 1e-10 * omega) << "mode " << n;
  }
}

// Mode shapes are mass-orthonormal: sum_i m_i v_k[i] v_l[i] is 1 for k = l, else 0.
TEST_P(TwoDensityString, ShapesAreMassOrthonormal) {
  ModeString s = GetParam();
  DeriveModeString(s);
  ComputeOwnModes(s.k, s.end);
  for (int k = 1; k <= ownModes.count; ++k) {
    EXPECT_GT(ownModes.shape[k][2], 0) << "mode " << k << " starts downward";
    for (int l = k; l <= ownModes.count; ++l) {
      Real product = 0;
      for (int i = 2; i <= s.n; ++i) product += masses[i] * ownModes.shape[k][i] * ownModes.shape[l][i];
      EXPECT_NEAR(product, k == l ? 1.0 : 0.0, 1e-12) << "modes " << k << ", " << l;
    }
  }
}

// Each shape is a standing wave of the string that the model integrates: laid
// on the straight string, the model's spring forces are -omega^2 m_i v_k[i],
// to the rounding of the pulls of the springs (each up to 2 k max |v_k|) that
// a force is the difference of.
TEST_P(TwoDensityString, ShapesAreStandingWavesOfTheSpringForces) {
  ModeString s = GetParam();
  DeriveModeString(s);
  ComputeOwnModes(s.k, s.end);
  pulseAmplitude = 0;  // the driven end stays at 0
  for (int k = 1; k <= ownModes.count; ++k) {
    StraightString();
    for (int i = 2; i <= s.n; ++i) posY[i] = ownModes.shape[k][i];
    PlaceFarEnd();
    PointArray fx{}, fy{};
    ComputeForces(posX, posY, fx, fy, 0);
    Real w2 = ownModes.omega[k] * ownModes.omega[k];
    Real largest = 0;
    for (int i = 2; i <= s.n; ++i) largest = std::fmax(largest, std::fabs(ownModes.shape[k][i]));
    Real pull = 2 * s.k * largest;
    for (int i = 2; i <= s.n; ++i) {
      Real expected = -w2 * masses[i] * ownModes.shape[k][i];
      EXPECT_NEAR(fy[i], expected, 1e-13 * pull) << "mode " << k << ", point " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Strings, TwoDensityString, testing::Values(
    ModeString{2, 0.2, 0.8, 1.2, fixedEnd}, ModeString{3, 0.2, 0.8, 1.2, freeEnd},
    ModeString{5, 0.2, 0.8, 1.2, fixedEnd}, ModeString{5, 0.8, 0.2, 1.2, freeEnd},
    ModeString{17, 0.2, 2.0, 0.3, fixedEnd}, ModeString{17, 2.0, 0.2, 4.8, freeEnd},
    ModeString{30, 0.2, 0.05, 1.2, fixedEnd}, ModeString{30, 0.05, 0.2, 1.2, freeEnd},
    ModeString{50, 0.2, 0.8, 1.2, fixedEnd}, ModeString{50, 0.2, 0.8, 1.2, freeEnd},
    ModeString{50, 0.01, 1.0, 1.2, fixedEnd}, ModeString{50, 1.0, 0.01, 1.2, freeEnd}));

struct NoModesCase {
  const char* what;
  int16_t n;
  Real leftKg, rightKg, k;
};

class NoModes : public testing::TestWithParam<NoModesCase> {};

// Strings without standing waves leave an empty table, whatever was there.
TEST_P(NoModes, LeaveAnEmptyTable) {
  NoModesCase c = GetParam();
  DeriveModeString({30, 0.2, 0.2, 1.2, fixedEnd});
  ComputeOwnModes(1.2, fixedEnd);
  DeriveModeString({c.n, c.leftKg, c.rightKg, c.k, fixedEnd});
  ComputeOwnModes(c.k, fixedEnd);
  EXPECT_EQ(ownModes.count, 0);
  EXPECT_EQ(ownModes.omega[1], 0);
  EXPECT_EQ(ownModes.shape[1][2], 0);
}

INSTANTIATE_TEST_SUITE_P(Strings, NoModes, testing::Values(
    NoModesCase{"one mass, nothing moves", 1, 0.2, 0.2, 1.2},
    NoModesCase{"a massless left half", 5, 0, 0.2, 1.2},
    NoModesCase{"a negative right half", 5, 0.2, -0.2, 1.2},
    NoModesCase{"an infinite mass", 5, 0.2, INFINITY, 1.2},
    NoModesCase{"no spring constant", 5, 0.2, 0.2, 0},
    NoModesCase{"a negative spring constant", 5, 0.2, 0.2, -1.2},
    NoModesCase{"a spring constant of NaN", 5, 0.2, 0.2, NAN}),
    [](const testing::TestParamInfo<NoModesCase>& info) {
      std::string name = info.param.what;
      for (char& c : name) if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// A shorter string leaves nothing of a longer one behind in the table.
TEST(OwnModes, ShorterStringClearsTheLongerOnesEntries) {
  DeriveModeString({50, 0.2, 0.2, 1.2, freeEnd});
  ComputeOwnModes(1.2, freeEnd);
  DeriveModeString({5, 0.2, 0.2, 1.2, fixedEnd});
  ComputeOwnModes(1.2, fixedEnd);
  ASSERT_EQ(ownModes.count, 4);
  EXPECT_EQ(ownModes.omega[5], 0);
  for (int i = 6; i <= pointLast; ++i) EXPECT_EQ(ownModes.shape[1][i], 0) << "point " << i;
  EXPECT_EQ(ownModes.shape[10][2], 0);
}

// The frequencies alone are the same numbers, without shapes to project on.
TEST(OwnModes, FrequenciesAloneMatchTheModes) {
  DeriveModeString({50, 0.2, 0.8, 1.2, freeEnd});
  ComputeOwnModes(1.2, freeEnd);
  ModeArray withShapes;
  for (int k = 1; k <= maxModes; ++k) withShapes[k] = ownModes.frequency[k];
  ComputeOwnFrequencies(1.2, freeEnd);
  ASSERT_EQ(ownModes.count, 49);
  EXPECT_FALSE(ownModes.hasShapes);
  for (int k = 1; k <= maxModes; ++k) EXPECT_EQ(ownModes.frequency[k], withShapes[k]) << "mode " << k;
  EXPECT_EQ(ownModes.shape[1][2], 0);
}

// An absorbing end has no standing waves; the fixed end's modes are its basis.
TEST(OwnModes, AbsorbingEndTakesTheFixedEndsModes) {
  EXPECT_EQ(ModeBasisEnd(absorbingEnd), fixedEnd);
  EXPECT_EQ(ModeBasisEnd(fixedEnd), fixedEnd);
  EXPECT_EQ(ModeBasisEnd(freeEnd), freeEnd);
  DeriveModeString({30, 0.2, 0.2, 1.2, fixedEnd});
  ComputeOwnModes(1.2, fixedEnd);
  Real fixedFirst = ownModes.frequency[1];
  ComputeOwnModes(1.2, absorbingEnd);
  EXPECT_EQ(ownModes.end, fixedEnd);
  EXPECT_EQ(ownModes.frequency[1], fixedFirst);
}

// A run's start asks for the frequencies of the string in use: the table is
// solved again only when it holds another string's (number of masses, a mass,
// K or the far end changed), so the shapes of the same string stay.
TEST(OwnModes, UpdatingSolvesOnlyForAnotherString) {
  DeriveModeString({30, 0.2, 0.2, 1.2, fixedEnd});
  ComputeOwnModes(1.2, fixedEnd);
  UpdateOwnFrequencies(1.2, fixedEnd);
  EXPECT_TRUE(ownModes.hasShapes) << "the same string: kept";
  UpdateOwnFrequencies(1.2, absorbingEnd);
  EXPECT_TRUE(ownModes.hasShapes) << "an absorbing end's basis is the fixed end's";
  struct Change {
    const char* what;
    ModeString string;
    Real k;
    int16_t end;
  } changes[] = {{"K", {30, 0.2, 0.2, 1.2, fixedEnd}, 4.8, fixedEnd},
                 {"far end", {30, 0.2, 0.2, 1.2, fixedEnd}, 1.2, freeEnd},
                 {"right mass", {30, 0.2, 0.3, 1.2, fixedEnd}, 1.2, fixedEnd},
                 {"number of masses", {29, 0.2, 0.2, 1.2, fixedEnd}, 1.2, fixedEnd}};
  for (const Change& c : changes) {
    DeriveModeString({30, 0.2, 0.2, 1.2, fixedEnd});
    ComputeOwnModes(1.2, fixedEnd);
    DeriveModeString(c.string);
    UpdateOwnFrequencies(c.k, c.end);
    EXPECT_FALSE(ownModes.hasShapes) << c.what << ": solved again";
    EXPECT_EQ(ownModes.count, c.string.n - 1) << c.what;
    EXPECT_EQ(ownModes.springConstant, c.k) << c.what;
    EXPECT_EQ(ownModes.end, c.end) << c.what;
  }
}

// Solving works in fixed storage: an accepted string's modes allocate nothing.
TEST(OwnModes, ComputingAllocatesNothing) {
  DeriveModeString({50, 0.2, 0.8, 1.2, freeEnd});
  long before = AllocationCount();
  ComputeOwnFrequencies(1.2, freeEnd);
  ComputeOwnModes(1.2, freeEnd);
  EXPECT_EQ(AllocationCount() - before, 0);
  EXPECT_EQ(ownModes.count, 49);
  EXPECT_TRUE(CountingAllocatorInUse()) << "the counting allocator is not in use";
}

}  // namespace
