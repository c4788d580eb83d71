// The string's physics, for both solution methods: wave speed, convergence,
// the junction of two densities, energy, and a far end that lets the pulse go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>
#include "tests/model/DrivenFixture.h"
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
  for (int16_t method : {midpointMethod, verletMethod}) {
    for (StringData d : {templateData, StringData{50, 0.2, 0.2, 1.5, 2.0, 0.05}, StringData{50, 0.1, 0.1, 1.5, 2.0, 0.01}}) {
      StartRun(d, method);
      int near = d.n / 5, far = d.n - d.n / 5;
      Real tNear = PeakTime(near, 40);
      StartRun(d, method);
      Real tFar = PeakTime(far, 40);
      Real measured = (far - near) * spacing / (tFar - tNear);
      Real v = spacing * std::sqrt(1.2 / d.rightKg);
      EXPECT_LT(measured, v) << MethodName(method) << " N " << d.n << " dt " << d.stepS;
      EXPECT_GT(measured, 0.985 * v) << MethodName(method) << " N " << d.n << " dt " << d.stepS;
    }
  }
}

// The wave speed h sqrt(K / m) as the spring constant changes: a pulse of
// duration 2 s sqrt(1.2 / K) spans as many masses at every K, so the lattice
// slows it by the same share, and the measured speeds stand as sqrt(K): half
// at K = 0.3 N/m, twice at 4.8 N/m, within 1 %. At 1.2 N/m the speed lies
// 0..1.5 % below h sqrt(K / m), as above.
TEST(Physics, PulseSpeedGrowsAsTheRootOfK) {
  for (int16_t method : {midpointMethod, verletMethod}) {
    Real speeds[3] = {};
    const Real ks[3] = {0.3, 1.2, 4.8};
    for (int j = 0; j < 3; ++j) {
      DrivenString s;
      s.end = absorbingEnd;
      s.drive = pulseDrive;
      s.k = ks[j];
      s.durationS = 2 * std::sqrt(1.2 / ks[j]);
      const int near = 6, far = 24;
      StartDriven(s, method);
      Real tNear = PeakTime(near, 80);
      StartDriven(s, method);
      Real tFar = PeakTime(far, 80);
      speeds[j] = (far - near) * spacing / (tFar - tNear);
    }
    Real v = (20.0 / 30) * std::sqrt(1.2 / 0.2);
    EXPECT_LT(speeds[1], v) << MethodName(method);
    EXPECT_GT(speeds[1], 0.985 * v) << MethodName(method);
    EXPECT_NEAR(speeds[0] / speeds[1], 0.5, 0.005) << MethodName(method) << " at K 0.3";
    EXPECT_NEAR(speeds[2] / speeds[1], 2.0, 0.02) << MethodName(method) << " at K 4.8";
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
  for (int16_t method : {midpointMethod, verletMethod})
  for (Real step : {0.02, 0.05}) {
    SCOPED_TRACE(MethodName(method));
    StartRun({50, 0.2, 0.2, 1.5, 2.0, step}, method);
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
  for (int16_t method : {midpointMethod, verletMethod})
  for (Real step : {0.01, 0.02, 0.03, 0.04, 0.05}) {
    SCOPED_TRACE(MethodName(method));
    StartRun({30, 0.2, 0.2, 1.5, 2.0, step}, method);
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
  for (int16_t method : {midpointMethod, verletMethod})
  for (StringData d : {templateData, StringData{50, 0.2, 0.2, 1.5, 2.0, 0.05}}) {
    SCOPED_TRACE(MethodName(method));
    StartRun(d, method);
    Real peak = 0;
    Real travel = 20.0 / (spacing / crossingTime);
    while (simTime < 2 * travel + 12) {
      Advance();
      peak = std::max(peak, TotalEnergy());
    }
    EXPECT_LT(TotalEnergy() / peak, 1e-4) << "N " << d.n << " dt " << d.stepS;
  }
}

namespace {

// The displacements of points 2..N at each whole second of model time up to
// 24 s, a whole number of steps at every dt of the order test.
constexpr int orderSeconds = 24;
using History = PointArray[orderSeconds + 1];
void RecordHistory(History& y) {
  for (int second = 1; second <= orderSeconds; ++second) {
    for (int k = StepsFor(1); k > 0; --k) Advance();
    for (int i = 0; i <= pointLast; ++i) y[second][i] = posY[i];
  }
}

// The largest difference over the points and the seconds.
Real LargestDifference(const History& a, const History& b, int16_t n) {
  Real largest = 0;
  for (int second = 1; second <= orderSeconds; ++second)
    for (int i = 2; i <= n; ++i) largest = std::max(largest, std::fabs(a[second][i] - b[second][i]));
  return largest;
}

const char* EndName(int16_t end) { return end == fixedEnd ? "fixed" : end == freeEnd ? "free" : "absorbing"; }

}  // namespace

// Both methods are second order: against a run of the same method at dt
// 0.00125 s (the finest step whose far-end lag still fits the ring), the
// largest difference over the points at 24 s (a reflected pulse is back past
// the middle) falls by at least 3.5 each time dt halves from 0.02 s to
// 0.005 s (4 for an exact dt^2, a little more as the reference's own error
// counts less). That holds for the pulse and for the oscillator, whose
// driven end moves through every step, with each far end: a method that
// takes the driven end at the wrong time within its step is first order
// (ratio 2).
TEST(Physics, BothMethodsAreSecondOrder) {
  for (int16_t drive : {pulseDrive, oscillatorDrive})
  for (int16_t method : {midpointMethod, verletMethod})
  for (int16_t end : {absorbingEnd, fixedEnd, freeEnd}) {
    SCOPED_TRACE(std::string(MethodName(method)) + ", " + EndName(end) + " end, " +
                 (drive == pulseDrive ? "pulse" : "oscillator"));
    DrivenString s;
    s.drive = drive;
    s.end = end;
    s.frequency = 0.2;
    s.stepS = 0.00125;
    static History reference, y;
    StartDriven(s, method);
    RecordHistory(reference);
    Real before = 0;
    for (Real step : {0.02, 0.01, 0.005}) {
      s.stepS = step;
      StartDriven(s, method);
      RecordHistory(y);
      const Real error = LargestDifference(y, reference, massCount) / pulseAmplitude;
      if (before > 0) {
        EXPECT_GE(before / error, 3.5) << "dt " << step << ": " << error << " of A";
      }
      before = error;
    }
  }
}

namespace {

// posY of points a and b at every step for `seconds`.
struct Histories {
  std::vector<Real> a, b;
};
Histories Record(int a, int b, Real seconds) {
  Histories h;
  for (int k = StepsFor(seconds); k > 0; --k) {
    Advance();
    h.a.push_back(posY[a]);
    h.b.push_back(posY[b]);
  }
  return h;
}

Real LargestOf(const std::vector<Real>& v) { return *std::max_element(v.begin(), v.end()); }

// The value of largest size of a - b, with its sign.
Real LargestDifference(const std::vector<Real>& a, const std::vector<Real>& b) {
  Real largest = 0;
  for (size_t k = 0; k < a.size(); ++k)
    if (std::fabs(a[k] - b[k]) > std::fabs(largest)) largest = a[k] - b[k];
  return largest;
}

}  // namespace

// Where the masses change from m1 to m2 the lattice's impedance changes from
// Z1 = sqrt(K m1) to Z2 = sqrt(K m2): a long pulse is reflected with
// (Z1 - Z2) / (Z1 + Z2) and transmitted with 2 Z1 / (Z1 + Z2). Measured four
// points either side of the junction (points 25 | 26 of 50) against a uniform
// string of m1, whose motion there is the incident pulse alone: the
// reflection is the two-density motion minus the uniform one before the
// junction, the transmission the two-density peak after it over the uniform
// peak there. The window ends before the reflection, turned round at the
// driven end, comes back.
TEST(Physics, JunctionReflectsAndTransmitsByImpedance) {
  const int before = 21, after = 30;
  for (int16_t method : {midpointMethod, verletMethod}) {
    for (auto [m1, m2] : {std::pair{0.2, 0.05}, std::pair{0.05, 0.2}}) {
      Real tau = 1, step = 0.02;
      Real window = 2 * tau + 45 * std::sqrt(m1 / 1.2);  // 45 crossings of one spacing
      StartRun({50, m1, m1, 1.5, tau, step}, method);
      Histories uniform = Record(before, after, window);
      StartRun({50, m1, m2, 1.5, tau, step}, method);
      Histories junction = Record(before, after, window);
      Real z1 = std::sqrt(1.2 * m1), z2 = std::sqrt(1.2 * m2);
      Real reflected = LargestDifference(junction.a, uniform.a) / LargestOf(uniform.a);
      Real transmitted = LargestOf(junction.b) / LargestOf(uniform.b);
      std::printf("%s %.2f/%.2f kg: reflected %.4f (%.4f), transmitted %.4f (%.4f)\n", MethodName(method), m1, m2,
                  reflected, (z1 - z2) / (z1 + z2), transmitted, 2 * z1 / (z1 + z2));
      EXPECT_NEAR(reflected, (z1 - z2) / (z1 + z2), 0.02) << MethodName(method) << " " << m1 << "/" << m2 << " kg";
      EXPECT_NEAR(transmitted, 2 * z1 / (z1 + z2), 0.02) << MethodName(method) << " " << m1 << "/" << m2 << " kg";
    }
  }
}

namespace {

Real LargestDisplacement() {
  Real largest = 0;
  for (int i = 2; i <= massCount + 1; ++i) largest = std::max(largest, std::fabs(posY[i]));
  return largest;
}

}  // namespace

// What the pulse leaves behind (the far end's small echo and the lattice's
// ripple from the start, about 1e-3 of A at 40 s) must not grow. The midpoint
// step multiplies each mode's energy by about 1 + (omega dt)^4 / 4 a step; the
// velocity-Verlet step is symplectic and keeps a slightly shifted energy, so the
// leftover only wanders. Over 10^5 steps at dt 0.05 (5000 s) Verlet's largest
// displacement stays within ten times its level at 40 s, and the midpoint
// step's grows more than a millionfold. Measured: Verlet 2.0e-3 A at 40 s and
// never more after it (no growth); the midpoint step from 1.6e-3 A at 40 s to
// 1.3e14 A by 5000 s, a growth of about 8e16.
TEST(Physics, VerletLeavesTheResidualMotionBounded) {
  for (int16_t method : {midpointMethod, verletMethod}) {
    StartRun({30, 0.2, 0.2, 1.5, 2.0, 0.05}, method);
    while (simTime < 40) Advance();
    Real level = LargestDisplacement(), largest = level;
    for (int k = StepsFor(40); k < 100000; ++k) {
      Advance();
      largest = std::max(largest, LargestDisplacement());
    }
    std::printf("%s: %.2e A at 40 s, largest after %.2e A\n", MethodName(method), level / pulseAmplitude,
                largest / pulseAmplitude);
    if (method == verletMethod) {
      EXPECT_LT(largest, 10 * level) << "Verlet's residual grows";
    } else {
      EXPECT_GT(largest, 1e6 * level) << "the midpoint residual stays bounded";
    }
  }
}
