// Standing waves: a string driven at one of its own frequencies swings in that
// mode's shape, and a sweep of the drive's frequency finds the resonance there.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>
#include "tests/model/DrivenFixture.h"
#include "tests/model/ModelFixture.h"

namespace {

// The cosine between the displacements of points 2..N and mode n's shape (its
// sign tells only which way the swing is out).
Real CorrelationWithMode(const PointArray& y, int16_t mode) {
  Real dot = 0, yy = 0, vv = 0;
  for (int16_t i = 2; i <= massCount; ++i) {
    Real v = ownModes.shape[mode][i];
    dot += y[i] * v;
    yy += y[i] * y[i];
    vv += v * v;
  }
  return dot / std::sqrt(yy * vv);
}

Real SwingSize() {
  Real sum = 0;
  for (int16_t i = 2; i <= massCount; ++i) sum += posY[i] * posY[i];
  return sum;
}

// The string's shape at its largest swing over `periods` periods of the drive.
void LargestSwing(Real periods, PointArray& shape) {
  Real until = simTime + periods / driveFrequency;
  Real largest = -1;
  while (simTime < until) {
    AdvanceDriven();
    Real size = SwingSize();
    if (size > largest) {
      largest = size;
      std::copy(std::begin(posY), std::end(posY), std::begin(shape));
    }
  }
}

// The largest |y| of any free point over `periods` periods: the steady swing.
Real SteadyAmplitude(Real periods) {
  Real until = simTime + periods / driveFrequency;
  Real largest = 0;
  while (simTime < until) {
    AdvanceDriven();
    for (int16_t i = 2; i <= massCount; ++i) largest = std::max(largest, std::fabs(posY[i]));
  }
  return largest;
}

}  // namespace

// Driven at mode n's own frequency, with light damping, the string settles
// after 10 / gamma (every other motion has decayed to e^-5 of its start) into a
// standing wave: in steady state the resonant mode lags the drive by a quarter
// period, so at its largest swing the drive and the modes it pushes off
// resonance pass through 0, and the shape is mode n's alone.
TEST(Resonance, DrivenAtAModeTheStringSwingsInItsShape) {
  struct Case {
    int16_t mode, end, n;
    Real k, gamma;
  } cases[] = {{1, fixedEnd, 30, 1.2, 0.05}, {3, fixedEnd, 30, 1.2, 0.05}, {7, fixedEnd, 30, 1.2, 0.1},
               {3, freeEnd, 30, 1.2, 0.05}, {2, fixedEnd, 12, 4.8, 0.1}, {5, freeEnd, 50, 0.3, 0.02}};
  for (int16_t method : {midpointMethod, verletMethod})
    for (const Case& c : cases) {
      DrivenString s;
      s.n = c.n;
      s.k = c.k;
      s.gamma = c.gamma;
      s.end = c.end;
      s.mode = c.mode;
      StartDriven(s, method);
      RunUntil(10 / c.gamma);
      PointArray shape{};
      LargestSwing(2, shape);
      ComputeOwnModes(springConstant, farEnd);
      EXPECT_GE(std::fabs(CorrelationWithMode(shape, c.mode)), 0.99)
          << MethodName(method) << " mode " << c.mode << (c.end == freeEnd ? " free" : " fixed") << " N " << c.n;
    }
}

// The steady swing against the drive's frequency, from 4 % below f_n to 4 %
// above in steps of 0.5 %: the largest lies at f_n (the parabola through it and
// its neighbours puts the peak within 1 % of f_n). With gamma = 0.05 the
// resonance's half width is gamma / (2 omega_3), 3 % of f_3, and its steady
// swing is A times about 2 sqrt(K/m) / (N gamma), 3.3 on the template string.
TEST(Resonance, ASweepOfTheDrivePeaksAtTheOwnFrequency) {
  for (int16_t method : {midpointMethod, verletMethod}) {
    DrivenString s;
    s.gamma = 0.05;
    s.mode = 3;
    StartDriven(s, method);
    const Real f3 = driveFrequency;
    std::vector<Real> offsets, amplitudes;
    for (int step = -8; step <= 8; ++step) {
      s.mode = 0;
      s.frequency = f3 * (1 + 0.005 * step);
      StartDriven(s, method);
      RunUntil(10 / s.gamma);
      offsets.push_back(0.005 * step);
      amplitudes.push_back(SteadyAmplitude(3));
    }
    size_t top = std::max_element(amplitudes.begin(), amplitudes.end()) - amplitudes.begin();
    ASSERT_GT(top, 0u) << MethodName(method) << ": the peak lies inside the sweep";
    ASSERT_LT(top, amplitudes.size() - 1) << MethodName(method);
    Real a = amplitudes[top - 1], b = amplitudes[top], c = amplitudes[top + 1];
    Real peak = offsets[top] + 0.005 * 0.5 * (a - c) / (a - 2 * b + c);
    EXPECT_LT(std::fabs(peak), 0.01) << MethodName(method) << ": the peak at f3 (1 " << (peak >= 0 ? "+ " : "- ")
                                     << std::fabs(peak) << ")";
    EXPECT_NEAR(b / pulseAmplitude, 3.3, 0.2) << MethodName(method) << ": the resonance's gain";
  }
}
