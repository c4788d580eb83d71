// The oscillator into the absorbing far end: a travelling wave that keeps the
// drive's amplitude along the string and leaves through the far end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include "tests/model/DrivenFixture.h"
#include "tests/model/ModelFixture.h"

namespace {

// Each point's largest |y| over `periods` periods of the drive.
void Amplitudes(Real periods, PointArray& amplitude) {
  std::fill(std::begin(amplitude), std::end(amplitude), 0.0);
  Real until = simTime + periods / driveFrequency;
  while (simTime < until) {
    AdvanceDriven();
    for (int16_t i = 2; i <= massCount; ++i) amplitude[i] = std::max(amplitude[i], std::fabs(posY[i]));
  }
}

}  // namespace

// A uniform chain driven at its end by A sin(omega t) carries the exact wave
// A sin(omega t - kappa j), sin(kappa / 2) = omega / omega_max, for every
// omega below omega_max: its amplitude is the drive's all along the string.
// A wave sent back by the far end with the ratio r adds a standing part: the
// amplitude then swings between A (1 - r) and A (1 + r) along the string, so
// (largest - smallest) / (largest + smallest) over the points measures r. The
// far end repeats point N one crossing time h / v late, the delay of long
// waves; at a quarter of the highest frequency the chain's waves lag 1 %
// longer, which sends back about half a percent. Measured once the start's
// front and its echoes have gone (after 60 s, nine crossings), over 4 periods.
TEST(TravellingWave, ReachesMidStringWithTheDrivesAmplitudeAndLeaves) {
  const Real highest = std::sqrt(1.2 / 0.2) / M_PI;  // Hz
  for (int16_t method : {midpointMethod, verletMethod})
    for (Real f : {0.1, highest / 4}) {
      DrivenString s;
      s.end = absorbingEnd;
      s.frequency = f;
      StartDriven(s, method);
      RunUntil(60);
      PointArray amplitude{};
      Amplitudes(4, amplitude);
      EXPECT_NEAR(amplitude[16] / pulseAmplitude, 1, 0.02) << MethodName(method) << " f " << f;
      Real largest = *std::max_element(&amplitude[2], &amplitude[massCount + 1]);
      Real smallest = *std::min_element(&amplitude[2], &amplitude[massCount + 1]);
      EXPECT_LT((largest - smallest) / (largest + smallest), 0.01) << MethodName(method) << " f " << f;
    }
}
