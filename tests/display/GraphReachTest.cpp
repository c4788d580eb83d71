// The graphs' ranges hold what a stable run reaches. For every far end and
// pairs of densities, the string is driven by the largest amplitude whose range
// is still that of 1 mm (so the rounding up of the range leaves no room of its
// own), run for three crossings of the whole string after the pulse, and the
// largest |y| (cartoon and y graph), |vy| and |ay| of any point stay within the
// cartoon's, the vy graph's and the ay graph's range.
#include <cmath>
#include <string>

#include "DisplayFixture.h"
#include "display/ProgramString.h"
#include "model/Stepping.h"

namespace {

using GraphReach = DisplayTest;

struct Quantity {
  const char* name;
  int16_t scale;
};
constexpr Quantity quantities[] = {{"y", cartoonScale}, {"vy", 2}, {"ay", 3}};

// The range of a quantity's scale for the string in use driven by `amplitudeMm`.
Real RangeAt(Real amplitudeMm, int16_t scale) {
  pulseAmplitude = amplitudeMm / 1000;
  SetUpGraphScreen();
  return scales[scale].yMax;
}

// The largest amplitude (mm) whose range equals that of 1 mm, by bisection: the
// range is a staircase in the amplitude.
Real TightestAmplitude(int16_t scale) {
  const Real range = RangeAt(1, scale);
  Real lo = 1, hi = 10;
  for (int i = 0; i < 60; ++i) {
    const Real mid = (lo + hi) / 2;
    (RangeAt(mid, scale) > range ? hi : lo) = mid;
  }
  return lo;
}

// The largest magnitude of the quantity over points 1 .. N+1 in mm, mm/s or mm/s/s.
Real Largest(int16_t scale, int16_t n) {
  Real largest = 0;
  for (int16_t i = 1; i <= n + 1; ++i) {
    const Real v = scale == cartoonScale ? posY[i] : scale == 2 ? velY[i] : accY[i];
    largest = std::fmax(largest, 1000 * std::fabs(v));
  }
  return largest;
}

// A half's crossing takes N/2 spacings of sqrt(m / K) each.
Real StringCrossing(const StringData& d) {
  return d.n / 2.0 * (std::sqrt(d.leftKg / 1.2) + std::sqrt(d.rightKg / 1.2));
}

TEST_F(GraphReach, StableRunsStayWithinTheRanges) {
  struct Density {
    Real leftKg, rightKg;
  };
  const Density densities[] = {{0.2, 0.2}, {0.8, 0.2}, {0.2, 0.8}, {0.2, 0.05}, {0.05, 0.2}};
  for (int16_t end : {absorbingEnd, fixedEnd, freeEnd}) {
    for (const Density& density : densities) {
      for (int16_t method : {1, 2}) {
        for (const Quantity& q : quantities) {
          const std::string what = std::string(q.name) + ", far end " + std::to_string(end) + ", " +
                                   std::to_string(density.leftKg) + "/" + std::to_string(density.rightKg) +
                                   " kg, method " + std::to_string(method);
          farEnd = end;
          solutionMethod = method;
          StringData d;
          d.leftKg = density.leftKg;
          d.rightKg = density.rightKg;
          UseString(d);
          d.amplitudeMm = TightestAmplitude(q.scale);
          UseString(d);
          const Real range = scales[q.scale].yMax;
          const long steps = std::lround((3 * StringCrossing(d) + 4 * d.durationS) / d.dtS);
          Real largest = 0;
          for (long s = 0; s < steps; ++s) {
            AdvanceStep();
            largest = std::fmax(largest, Largest(q.scale, d.n));
          }
          EXPECT_LE(largest, range) << what << ": amplitude " << d.amplitudeMm << " mm";
          EXPECT_GE(largest, range / 4) << what << ": the range is of the motion's size";
        }
      }
    }
  }
}

}  // namespace
