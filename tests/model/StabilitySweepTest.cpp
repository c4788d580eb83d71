// The sweep behind the figures of model/Stability.cpp: how close the runs that
// keep their energy come to the energy bound, by how near their time step is to
// the stability limit. It takes minutes, so it is not part of the suite; run it
// with --gtest_also_run_disabled_tests --gtest_filter='StabilitySweep.*' (about
// five minutes in an optimised build). It printed: 46714 runs kept their energy;
// below omega_max dt 1.7 at most 0.44 of the bound, below 1.8 0.57, below 1.9
// 0.73, below 1.96 1.12 (15 runs reported), below 2 8.84 (108 reported).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include "display/ProgramString.h"
#include "model/Stability.h"
#include "tests/model/ModelFixture.h"

namespace {

// The largest angular frequency of the free points 2..N across the string with
// the driven end held, from the symmetric tridiagonal M^-1/2 K M^-1/2 (a free
// end's last spring lies level and pulls nowhere across), by bisection on the
// Sturm count of eigenvalues below x.
Real OmegaMax(int n, bool freeEnd) {
  Real d[pointLast + 1] = {}, e[pointLast + 1] = {};
  Real top = 0;
  for (int i = 2; i <= n; ++i) {
    d[i] = (stiffness[i - 1] + (i == n && freeEnd ? 0 : stiffness[i])) / masses[i];
    e[i] = i < n ? -stiffness[i] / std::sqrt(masses[i] * masses[i + 1]) : 0;
    top = std::max(top, d[i] + 2 * std::fabs(e[i]) + 2 * std::fabs(e[i - 1]));
  }
  auto countBelow = [&](Real x) {
    int count = 0;
    Real q = 1;
    for (int i = 2; i <= n; ++i) {
      q = d[i] - x - (i > 2 ? e[i - 1] * e[i - 1] / q : 0);
      if (q == 0) q = 1e-300;
      if (q < 0) ++count;
    }
    return count;
  };
  Real low = 0, high = top;
  for (int k = 0; k < 200; ++k) {
    Real mid = (low + high) / 2;
    (countBelow(mid) >= n - 1 ? high : low) = mid;
  }
  return std::sqrt(high);
}

struct Band {
  Real upTo;  // omega_max dt / 2 below this
  long runs = 0, reported = 0;
  Real worst = 0;
  std::string worstCase;
};

}  // namespace

TEST(StabilitySweep, DISABLED_HowCloseRunsThatKeepTheirEnergyComeToTheBound) {
  const int counts[] = {2, 3, 4, 5, 7, 10, 20, 30, 40, 50};
  const Real masses[][2] = {{0.2, 0.2}, {0.2, 0.05}, {0.05, 0.2}, {1, 0.01}, {0.01, 1},
                            {0.2, 20},  {20, 0.2},   {0.002, 0.002}, {5, 5}};
  const Real fractions[] = {0.3, 0.5,   0.7, 0.8,   0.9,   0.95,  0.97, 0.98, 0.985, 0.99,
                            0.995, 1.0, 1.002, 1.005, 1.01, 1.02, 1.03, 1.05, 1.08, 1.1};
  const Real durations[] = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5, 10, 20};
  const Real seconds = 2000;
  Band bands[10];
  const Real limits[10] = {0.5, 0.7, 0.8, 0.85, 0.9, 0.95, 0.98, 0.99, 1.0, 2.0};
  for (int b = 0; b < 10; ++b) bands[b].upTo = limits[b];
  long kept = 0;
  for (int16_t method : {midpointMethod, verletMethod})
  for (int16_t end : {absorbingEnd, fixedEnd, freeEnd})
  for (int n : counts)
  for (const auto& m : masses)
  for (Real fraction : fractions)
  for (Real tau : durations) {
    // A fraction of sqrt(m / K) of the lighter half: 1 is about Verlet's limit.
    Real step = fraction * std::sqrt(std::min(m[0], m[1]) / 1.2);
    StartRun({static_cast<int16_t>(n), m[0], m[1], 1.5, tau, step}, method);
    farEnd = end;
    Real share = 0, firstHalf = 0, secondHalf = 0;
    bool finite = true, reported = false;
    for (long k = static_cast<long>(seconds / step); k > 0; --k) {
      Advance();
      Real e = StringEnergy();
      if (!std::isfinite(e)) {
        finite = false;
        break;
      }
      if (simTime > 1) share = std::max(share, e / EnergyBound());
      Real& half = simTime < seconds / 2 ? firstHalf : secondHalf;
      half = std::max(half, e);
      reported = reported || MotionUnstable();
    }
    // Kept its energy: nothing grew over the second half of the run.
    if (!finite || secondHalf > 1.05 * firstHalf) continue;
    ++kept;
    Real r = OmegaMax(n, end == freeEnd) * step / 2;
    for (Band& b : bands) {
      if (r >= b.upTo) continue;
      ++b.runs;
      b.reported += reported;
      if (share > b.worst) {
        b.worst = share;
        char text[160];
        std::snprintf(text, sizeof text, "%s, end %d, N %d, %g/%g kg, pulse %g s, dt %.6g", MethodName(method), end,
                      n, m[0], m[1], tau, step);
        b.worstCase = text;
      }
      break;
    }
  }
  std::printf("%ld runs kept their energy\n", kept);
  for (const Band& b : bands)
    std::printf("omega_max dt < %.2f: %6ld runs, %3ld reported, at most %.4f of the bound (%s)\n", 2 * b.upTo, b.runs,
                b.reported, b.worst, b.worstCase.c_str());
}
