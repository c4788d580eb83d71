// The oscillator's steady swing as the modes predict it, against the swing the
// integrators reach once the start has died away.
#include <gtest/gtest.h>

#include <cmath>
#include "display/ProgramString.h"
#include "model/DriveResponse.h"
#include "tests/model/DrivenFixture.h"
#include "tests/model/ModelFixture.h"

namespace {

// The largest |y| of any point over the last 4 periods before `until`.
Real MeasuredSwing(Real until) {
  RunUntil(until - 4 / driveFrequency);
  Real largest = 0;
  while (simTime < until) {
    AdvanceDriven();
    for (int16_t i = 1; i <= massCount + 1; ++i) largest = std::max(largest, std::fabs(posY[i]));
  }
  return largest / pulseAmplitude;
}

}  // namespace

// After 12 / gamma the start's motion is down to e^-6 of what it was, so the
// swing the step reaches is the steady one within 1 % (at resonance, between
// modes, with a free end, and on a string of two densities); into an
// absorbing end the uniform string carries the drive's amplitude. Two masses
// have one moving point, point N itself, whose swing is the whole answer.
TEST(SteadySwing, MatchesTheIntegratedSwing) {
  struct Case {
    const char* name;
    int16_t end, mode;
    Real frequency, gamma, rightKg;
    int16_t n = 30;
  } cases[] = {
      {"mode 3", fixedEnd, 3, 0, 0.05, 0.2},
      {"between modes 2 and 3", fixedEnd, 0, 0.1, 0.05, 0.2},
      {"free end, mode 1", freeEnd, 1, 0, 0.05, 0.2},
      {"two densities, mode 4", fixedEnd, 4, 0, 0.1, 0.05},
      {"absorbing end", absorbingEnd, 0, 0.1, 0, 0.2},
      {"two masses, fixed end, its mode", fixedEnd, 1, 0, 0.1, 0.2, 2},
      {"two masses, free end, beside its mode", freeEnd, 0, 0.3, 0.1, 0.2, 2},
  };
  for (const Case& c : cases) {
    DrivenString s;
    s.end = c.end;
    s.mode = c.mode;
    s.frequency = c.frequency;
    s.gamma = c.gamma;
    s.rightKg = c.rightKg;
    s.n = c.n;
    StartDriven(s, verletMethod);
    Real predicted = SteadySwingFactor();
    Real measured = MeasuredSwing(c.gamma > 0 ? 12 / c.gamma : 80);
    EXPECT_NEAR(measured / predicted, 1, 0.01) << c.name << ": " << measured << " A against " << predicted << " A";
  }
}

// Without damping a drive at an own frequency has no steady swing; the pulse
// has no oscillator's swing at all.
TEST(SteadySwing, UndampedResonanceGrowsForEver) {
  DrivenString s;
  s.mode = 2;
  StartDriven(s, verletMethod);
  EXPECT_TRUE(std::isinf(SteadySwingFactor()) || SteadySwingFactor() > 1e6);
  s.drive = pulseDrive;
  StartDriven(s, verletMethod);
  EXPECT_EQ(SteadySwingFactor(), 0);
}

// From rest, the largest swing of the whole run: beside mode 2 (2 % off, its
// beat of 340 s against 1 / gamma = 50 s at gamma 0.02, and undamped, where the
// beats reach twice the steady swing), and at mode 3, where the standing wave
// grows to its steady size and no further. Within 5 %.
TEST(SteadySwing, TheLargestSwingFromRestHoldsTheBeats) {
  struct Case {
    const char* name;
    int16_t mode;
    Real frequency, gamma, seconds;
  } cases[] = {
      {"beside mode 2, damped", 0, 0.083, 0.02, 400},
      {"beside mode 2, undamped", 0, 0.083, 0, 800},
      {"between modes 2 and 3", 0, 0.1, 0.02, 400},
      {"at mode 3", 3, 0, 0.05, 300},
  };
  for (const Case& c : cases) {
    DrivenString s;
    s.mode = c.mode;
    s.frequency = c.frequency;
    s.gamma = c.gamma;
    StartDriven(s, verletMethod);
    Real predicted = LargestSwingFactor();
    Real largest = 0;
    while (simTime < c.seconds) {
      AdvanceDriven();
      for (int16_t i = 1; i <= massCount + 1; ++i) largest = std::max(largest, std::fabs(posY[i]));
    }
    EXPECT_NEAR(largest / pulseAmplitude / predicted, 1, 0.05) << c.name << ": " << largest / pulseAmplitude
                                                               << " A against " << predicted << " A";
  }
}
