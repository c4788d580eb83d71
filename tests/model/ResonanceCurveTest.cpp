// The resonance curve: the steady swing the string itself reaches under the
// oscillator against the theory of its own modes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "model/Derivation.h"
#include "model/ModelState.h"
#include "model/OwnFrequencies.h"
#include "model/ResonanceCurve.h"

namespace {

// The string's own ringing from rest dies away as exp(-gamma t / 2): after
// 12 / gamma (240 s) it is e^-6, a quarter of a percent of where it began,
// even near an own frequency where it begins larger than the steady swing.
constexpr Real damping = 0.05;  // 1/s

// Ten masses of 0.2 kg on springs of 1.2 N/m, the oscillator of 1 mm, masses
// 2 and 9 followed, stepped by Verlet at 0.02 s.
std::unique_ptr<StringState> SweptString(int16_t end) {
  auto s = std::make_unique<StringState>();
  SetDefaults(*s);
  s->massCount = 10;
  s->farEnd = end;
  s->solutionMethod = verletMethod;
  s->dt = 0.02;
  s->pulseAmplitude = 0.001;
  s->dampingRate = damping;
  s->atomIndex1 = 3;
  s->atomIndex2 = 10;
  FillSampleAxis(*s);
  DeriveString(*s);
  return s;
}

Real OwnFrequency(StringState& s, int16_t mode) {
  UpdateOwnModes(s, s.springConstant, s.farEnd);
  return s.ownModes.frequency[mode];
}

// Below, between and on the own frequencies, with either reflecting end, the
// swing measured at the end of a run of 12 / gamma matches the modes' theory
// within 1 % at both followed masses.
TEST(ResonanceCurve, MeasuredSwingMatchesTheModesOnceSteady) {
  for (int16_t end : {fixedEnd, freeEnd}) {
    auto s = SweptString(end);
    const Real f1 = OwnFrequency(*s, 1), f2 = OwnFrequency(*s, 2), f3 = OwnFrequency(*s, 3);
    for (Real f : {0.5 * f1, f1, 0.5 * (f1 + f2), f2, f3, 1.3 * f3}) {
      const SweepPoint point = MeasureAtFrequency(*s, f, 12 / damping);
      for (int g = 0; g < 2; ++g) {
        SCOPED_TRACE(testing::Message() << "end " << end << ", f " << f << " Hz, followed " << g);
        ASSERT_GT(point.theory[g], 0);
        EXPECT_NEAR(point.measured[g], point.theory[g], 0.01 * point.theory[g]);
      }
      EXPECT_FALSE(point.unstable);
    }
  }
}

// Swept finely across the first own frequency, the largest measured swing
// stands within 0.5 % of it.
TEST(ResonanceCurve, MeasuredPeakStandsAtTheOwnFrequency) {
  auto s = SweptString(fixedEnd);
  const Real own = OwnFrequency(*s, 1);
  const int count = 41;
  Real best = 0, bestFrequency = 0;
  for (int i = 0; i < count; ++i) {
    const Real f = SweepFrequency(0.9 * own, 1.1 * own, count, i);
    const SweepPoint point = MeasureAtFrequency(*s, f, 12 / damping);
    if (point.measured[0] > best) {
      best = point.measured[0];
      bestFrequency = f;
    }
  }
  EXPECT_NEAR(bestFrequency, own, 0.005 * own);
}

// The theory's edges: the driven end swings with the drive, a fixed far end
// not at all, a free one as the last mass; an absorbing end has no modes.
TEST(ResonanceCurve, TheoryAtTheEndsOfTheString) {
  auto fixed = SweptString(fixedEnd);
  auto free = SweptString(freeEnd);
  const Real f = 0.5 * OwnFrequency(*fixed, 1);
  EXPECT_DOUBLE_EQ(SteadyAmplitude(*fixed, 1, f), 0.001);
  EXPECT_EQ(SteadyAmplitude(*fixed, 11, f), 0);
  EXPECT_EQ(SteadyAmplitude(*free, 11, f), SteadyAmplitude(*free, 10, f));
  EXPECT_EQ(SteadyAmplitude(*fixed, 30, f), 0);
  auto absorbing = SweptString(absorbingEnd);
  EXPECT_TRUE(std::isnan(SteadyAmplitude(*absorbing, 3, f)));
}

}  // namespace
