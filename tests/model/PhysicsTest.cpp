// The string's physics: wave speed, energy, and a far end that lets the pulse go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include "tests/model/ModelFixture.h"

namespace {

// Time at which point p's displacement peaks, refined between steps by the
// parabola through the largest sample and its two neighbours.
Real PeakTime(int p, Real until) {
  Real best = -1, bestTime = 0, before = 0, at = 0, atTime = 0;
  while (simTime < until) {
    Advance();
    Real after = posY[p];
    if (at > best && at >= before && at >= after) {
      best = at;
      bestTime = atTime + 0.5 * dt * (before - after) / (before - 2 * at + after);
    }
    before = at;
    at = after;
    atTime = simTime;
  }
  return bestTime;
}

}  // namespace

// A zero-rest-length spring stretched to h holds the tension K h; with the mass
// per length m / h transverse waves run at v = h sqrt(K / m). The lattice is
// dispersive: a Gaussian of this width travels about 1 % slower, so the peak's
// speed between two points 0.6 of the string apart must lie 0..1.5 % below v.
TEST(Physics, PulsePeakTravelsAtTheWaveSpeed) {
  for (StringData d : {templateData, StringData{50, 0.2, 0.2, 1.5, 2.0, 0.05}, StringData{50, 0.1, 0.1, 1.5, 2.0, 0.01}}) {
    StartRun(d);
    int near = d.n / 5, far = d.n - d.n / 5;
    Real tNear = PeakTime(near, 40);
    StartRun(d);
    Real tFar = PeakTime(far, 40);
    Real measured = (far - near) * spacing / (tFar - tNear);
    Real v = spacing * std::sqrt(1.2 / d.rightKg);
    EXPECT_LT(measured, v) << "N " << d.n << " dt " << d.stepS;
    EXPECT_GT(measured, 0.985 * v) << "N " << d.n << " dt " << d.stepS;
  }
}

// On a uniform string of 50 masses the drive is over (Pulse(10.5) is 1e-4 of
// A) long before the front reaches the far end (20 s), so from 10.5 s to 19.5 s
// the energy on the string must hold. The midpoint step is not symplectic,
// but for the pulse's frequencies (omega dt ~ 0.01) its drift is ~1e-9 per
// step; what is allowed here (1e-3) is lattice ripple from the start, no drift.
// The energy itself is what the drive fed in: an impedance sqrt(K m) times the
// integral of the driven end's squared velocity, sqrt(K m) A^2 sqrt(pi / 2) / tau,
// within 3 % (the run starts from the pulse's 1.8 % foot, not from its -inf tail).
TEST(Physics, EnergyHoldsWhileThePulseIsOnTheString) {
  for (Real step : {0.02, 0.05}) {
    StartRun({50, 0.2, 0.2, 1.5, 2.0, step});
    Real low = 1, high = 0;
    while (simTime < 19.5) {
      Advance();
      if (simTime < 10.5) continue;
      low = std::min(low, TotalEnergy());
      high = std::max(high, TotalEnergy());
    }
    EXPECT_LT((high - low) / high, 1e-3) << "dt " << step;
    Real a = pulseAmplitude, tau = pulseDuration;
    Real fed = std::sqrt(1.2 * 0.2) * a * a * std::sqrt(M_PI / 2) / tau;
    EXPECT_NEAR(high / fed, 1.0, 0.03) << "dt " << step << ": " << high << " J against " << fed << " J";
  }
}

// The echo of the far end, watched at point 4 (2 m from the driven end), where
// the pulse has had too little way to spread. Incident: the largest |y| there
// before 15 s (the peak passes at 5.2 s; by 15 s the bell is below 1e-8 of A
// and the start's ripple below 2e-4). Echo: the largest |y| there from 15 s to
// 45 s. Nothing else can come back: the string is uniform, so the only way back
// is from the far end (the earliest reflection, of the front that left at
// t = 0, arrives after (20 + 18) m / 1.63 m/s = 23 s), and the driven end, fixed
// once the drive is over, only turns that echo round. Goal: below 0.5 %.
TEST(Physics, FarEndEchoStaysBelowHalfAPercent) {
  for (Real step : {0.01, 0.02, 0.03, 0.04, 0.05}) {
    StartRun({30, 0.2, 0.2, 1.5, 2.0, step});
    Real incident = 0, echo = 0;
    while (simTime < 45) {
      Advance();
      Real& largest = simTime < 15 ? incident : echo;
      largest = std::max(largest, std::fabs(posY[4]));
    }
    EXPECT_GT(incident, 0.99 * pulseAmplitude) << "dt " << step;
    EXPECT_LT(echo / incident, 0.005) << "dt " << step;
  }
}

// Once the pulse has gone out through the far end, what is left on the string
// (the echo and the lattice's ripple) holds less than 1e-4 of its energy.
TEST(Physics, LittleIsLeftAfterThePulseHasLeft) {
  for (StringData d : {templateData, StringData{50, 0.2, 0.2, 1.5, 2.0, 0.05}}) {
    StartRun(d);
    Real peak = 0;
    Real travel = 20.0 / (spacing / crossingTime);
    while (simTime < 2 * travel + 12) {
      Advance();
      peak = std::max(peak, TotalEnergy());
    }
    EXPECT_LT(TotalEnergy() / peak, 1e-4) << "N " << d.n << " dt " << d.stepS;
  }
}
