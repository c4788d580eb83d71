// The energy budget that tells an unstable run from physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include "display/ProgramString.h"
#include "model/Stability.h"
#include "tests/model/DrivenFixture.h"
#include "tests/model/ModelFixture.h"

namespace {

struct StableCase {
  const char* name;
  StringData data;
  int16_t method;
  int16_t end;
  Real seconds;
};

void StartRunWithEnd(const StringData& d, int16_t method, int16_t end) {
  StartRun(d, method);
  farEnd = end;
}

}  // namespace

// Runs that keep their energy stay below half the bound. The table holds the
// worst of a sweep of 46,714 such runs (both methods, every far end, 2 to 50
// masses, 0.002 to 20 kg, pulses of 0.01 to 20 s, time steps up to and past
// each method's limit, 2000 s each; a run kept its energy when nothing grew
// over its second half) wherever omega_max dt <= 1.7, which reached 44 % of
// the bound, and the run found at 33 % near Verlet's limit (fixed end, dt
// 0.405, pulse 0.05 s: omega_max dt = 1.98), with the template strings. The
// share is taken once the first second is over and printed; none may be
// reported unstable.
TEST(Stability, RunsThatKeepTheirEnergyStayStable) {
  const StableCase cases[] = {
      // the highest modes of a 0.05 s pulse, 1 % below Verlet's limit
      {"near Verlet's limit", {30, 0.2, 0.2, 1.5, 0.05, 0.405}, verletMethod, fixedEnd, 1000},
      // point 2 of 20 kg holds still while spring 1 stretches: at first the
      // bound is that stretch alone, twice what the spring holds
      {"heavy point 2, midpoint", {7, 20, 0.2, 1.5, 1, 0.1225}, midpointMethod, absorbingEnd, 20},
      {"heavy right half, midpoint", {2, 0.2, 20, 1.5, 1, 0.1225}, midpointMethod, fixedEnd, 20},
      {"heavy point 2, Verlet", {30, 20, 0.2, 1.5, 1, 0.1225}, verletMethod, absorbingEnd, 20},
      // a few masses at 78 % and 81 % of Verlet's limit
      {"two masses", {2, 5, 5, 1.5, 0.2, 2.245}, verletMethod, absorbingEnd, 100},
      {"four masses, fixed", {4, 0.05, 0.2, 1.5, 0.02, 0.2245}, verletMethod, fixedEnd, 1200},
      {"four masses, free", {4, 0.05, 0.2, 1.5, 0.02, 0.2245}, verletMethod, freeEnd, 1200},
      {"template, midpoint", templateData, midpointMethod, absorbingEnd, 1000},
      {"template, Verlet", templateData, verletMethod, absorbingEnd, 1000},
      {"template, Verlet, fixed", templateData, verletMethod, fixedEnd, 1000},
      {"template, Verlet, free", templateData, verletMethod, freeEnd, 1000},
      {"light right half", {30, 0.2, 0.05, 1.5, 2, 0.02}, verletMethod, absorbingEnd, 1000},
      {"light left half", {30, 0.05, 0.2, 1.5, 2, 0.02}, verletMethod, absorbingEnd, 1000},
  };
  for (const StableCase& c : cases) {
    StartRunWithEnd(c.data, c.method, c.end);
    Real share = 0;
    bool unstable = false;
    while (simTime < c.seconds && !unstable) {
      Advance();
      if (simTime > 1) share = std::max(share, StringEnergy() / EnergyBound());
      unstable = MotionUnstable();
    }
    std::printf("%s: energy at most %.4f of the bound\n", c.name, share);
    EXPECT_FALSE(unstable) << c.name << " at " << simTime << " s";
    EXPECT_LT(share, 0.5) << c.name;
  }
}

namespace {

struct DrivenCase {
  const char* name;
  DrivenString string;
  Real seconds;
  bool verletOnly = false;  // a step the midpoint method holds for a while only
};

DrivenString Driven(int16_t end, Real frequency, int16_t mode, Real gamma, Real k = 1.2, Real step = 0.02) {
  DrivenString s;
  s.end = end;
  s.frequency = frequency;
  s.mode = mode;
  s.gamma = gamma;
  s.k = k;
  s.stepS = step;
  return s;
}

}  // namespace

// The bound holds for any motion of the driven end, so also for the
// oscillator, and damping only takes energy away (with it each mode's energy
// norm can only shrink between the drive's pushes). The sharpest test is a
// resonance without damping: the standing wave's energy grows as t^2, and so
// does the bound, the impulse K1 int |y1| dt growing as 2 A K1 t / pi; the
// resonant mode keeps about a third of it. Runs that keep their energy (both
// methods) stay below half the bound and are never reported.
TEST(Stability, DrivenRunsThatKeepTheirEnergyStayStable) {
  const DrivenCase cases[] = {
      {"mode 1, no damping, fixed", Driven(fixedEnd, 0, 1, 0), 2000},
      {"mode 3, no damping, free", Driven(freeEnd, 0, 3, 0), 1000},
      {"mode 3, light damping", Driven(fixedEnd, 0, 3, 0.05), 1000},
      {"beats off mode 2", Driven(fixedEnd, 0.083, 0, 0), 1000},
      {"0.1 Hz into the absorbing end", Driven(absorbingEnd, 0.1, 0, 0), 1000},
      {"above the highest frequency", Driven(absorbingEnd, 1, 0, 0), 500},
      {"heavy damping", Driven(fixedEnd, 0.3, 0, 5), 200},
      {"K 4.8", Driven(absorbingEnd, 0.5, 0, 0, 4.8, 0.01), 500},
      // omega_max dt = 1.47, where the midpoint step grows its highest modes
      {"dt 0.3, mode 25", Driven(fixedEnd, 0, 25, 0, 1.2, 0.3), 2000, true},
  };
  for (int16_t method : {midpointMethod, verletMethod})
    for (const DrivenCase& c : cases) {
      if (c.verletOnly && method != verletMethod) continue;
      StartDriven(c.string, method);
      Real share = 0;
      bool unstable = false;
      while (simTime < c.seconds && !unstable) {
        AdvanceDriven();
        if (simTime > 1) share = std::max(share, StringEnergy() / EnergyBound());
        unstable = MotionUnstable();
      }
      std::printf("%s, %s: energy at most %.4f of the bound\n", c.name, MethodName(method), share);
      EXPECT_FALSE(unstable) << c.name << ", " << MethodName(method) << " at " << simTime << " s";
      EXPECT_LT(share, 0.5) << c.name << ", " << MethodName(method);
    }
}

// An oscillator past the methods' stable step is caught as the pulse is:
// dt 0.5 on the template string, with and without damping, within a frame.
TEST(Stability, ADrivenRunPastTheStepLimitIsCaughtWithinAFrame) {
  for (int16_t method : {midpointMethod, verletMethod})
    for (int16_t end : {absorbingEnd, fixedEnd, freeEnd})
      for (Real gamma : {0.0, 0.05}) {
        StartDriven(Driven(end, 0.1, 0, gamma, 1.2, 0.5), method);
        for (int k = 0; k < 10 && !MotionUnstable(); ++k) AdvanceDriven();
        EXPECT_TRUE(MotionUnstable()) << MethodName(method) << ", end " << end << ", gamma " << gamma;
      }
}

// Beyond its stable step a method blows up at once: the template string at
// dt 0.5 (omega_max dt = 2.45, past both methods' limits) is caught within
// one displayed frame of ten steps, with either method and every far end. A
// still string (amplitude 0) is never unstable, rounding and all.
TEST(Stability, ATooLargeStepIsCaughtWithinAFrame) {
  for (int16_t method : {midpointMethod, verletMethod}) {
    for (int16_t end : {absorbingEnd, fixedEnd, freeEnd}) {
      StartRunWithEnd({30, 0.2, 0.2, 1.5, 2, 0.5}, method, end);
      EXPECT_FALSE(MotionUnstable());
      for (int k = 0; k < 10 && !MotionUnstable(); ++k) Advance();
      EXPECT_TRUE(MotionUnstable()) << MethodName(method) << ", end " << end << " at " << simTime << " s";
      StartRunWithEnd(templateData, method, end);
      EXPECT_FALSE(MotionUnstable()) << "a new run starts stable";
      StartRunWithEnd({30, 0.2, 0.2, 0, 2, 0.05}, method, end);
      for (int k = 0; k < 2000; ++k) Advance();
      EXPECT_FALSE(MotionUnstable()) << MethodName(method) << ", end " << end << " on a still string";
    }
  }
}

// The bound is tight enough to matter: a slow blow-up is reported while the
// string still looks like the pulse. The midpoint step at dt 0.1 (omega_max dt
// = 0.49) multiplies its highest modes' energy by about 1 + (omega dt)^4 / 4 a
// step; on the template string it is reported at 142 s with an absorbing end
// and 134 s with a fixed or free one, when no point has yet moved more than
// 1.7, 2.6 and 2.5 times the amplitude (a free end alone doubles it).
TEST(Stability, ASlowBlowUpIsReportedBeforeItShows) {
  for (int16_t end : {absorbingEnd, fixedEnd, freeEnd}) {
    StartRunWithEnd({30, 0.2, 0.2, 1.5, 2, 0.1}, midpointMethod, end);
    Real largest = 0;
    while (simTime < 1000 && !MotionUnstable()) {
      Advance();
      for (int i = 2; i <= massCount + 1; ++i) largest = std::max(largest, std::fabs(posY[i]));
    }
    std::printf("end %d: reported at %.1f s, largest |y| %.2f A\n", end, simTime, largest / pulseAmplitude);
    EXPECT_TRUE(MotionUnstable()) << "end " << end;
    EXPECT_LT(largest, 4 * pulseAmplitude) << "end " << end << " at " << simTime << " s";
  }
}

// Verlet keeps the energy of a string closed by a fixed or free end over runs
// of any length; with an absorbing end a step near the method's limit (the
// template string's omega_max dt = 2 at dt 0.409 s) still grows: at dt 0.37 s
// it is reported after about 7,500 s, while at 0.36 s what is left decays.
// Measured: reported at 7,549 s (0.37 s), 11,656 s (0.369 s), 131,653 s
// (0.366 s); at 0.365 s and below the residual falls for 2e5 s.
TEST(Stability, AnAbsorbingEndNearVerletsLimitStillGrows) {
  struct Case {
    int16_t end;
    Real step;
    bool reported;
  } cases[] = {{absorbingEnd, 0.37, true}, {absorbingEnd, 0.36, false}, {fixedEnd, 0.37, false},
               {freeEnd, 0.37, false}, {fixedEnd, 0.405, false}, {freeEnd, 0.405, false}};
  for (const Case& c : cases) {
    StartRunWithEnd({30, 0.2, 0.2, 1.5, 2, c.step}, verletMethod, c.end);
    while (simTime < 20000 && !MotionUnstable()) Advance();
    EXPECT_EQ(MotionUnstable(), c.reported) << "end " << c.end << ", dt " << c.step << " at " << simTime << " s";
    if (c.reported) {
      EXPECT_NEAR(simTime, 7500, 100) << "end " << c.end << ", dt " << c.step;
    }
  }
}

// A non-finite value anywhere is unstable, and the verdict holds until a new run.
TEST(Stability, NonFiniteMotionIsUnstableUntilTheNextRun) {
  StartRun(templateData);
  velY[7] = NAN;
  EXPECT_TRUE(MotionUnstable());
  velY[7] = 0;
  EXPECT_TRUE(MotionUnstable()) << "latched";
  InitialState();
  EXPECT_FALSE(MotionUnstable());
}
