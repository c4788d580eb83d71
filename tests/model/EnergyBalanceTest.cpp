// Where a run's energy goes: the work of the driven end, the string's energy,
// what damping takes and what leaves through an absorbing end add up, to the
// integrator's own error; and the string's energy, split over its own modes,
// stays in each mode.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include "display/ProgramString.h"
#include "model/EnergyBalance.h"
#include "model/ModeEnergies.h"
#include "model/OwnFrequencies.h"
#include "tests/model/ModelFixture.h"

namespace {

const char* EndName(int16_t end) {
  return end == fixedEnd ? "fixed" : end == freeEnd ? "free" : "absorbing";
}

// The template string, pulse drive, with the far end, method and damping given.
void StartBalanceRun(int16_t end, int16_t method, Real gamma) {
  StartRun(templateData, method);
  farEnd = end;
  dampingRate = gamma;
  DeriveString();
  InitialState();
}

struct BalanceRun {
  Real largestResidual = 0;  // |residual| over the run, J
  Real work = 0;             // at the end, J
};

BalanceRun RunFor(Real seconds) {
  BalanceRun run;
  const int steps = StepsFor(seconds);
  for (int s = 0; s < steps; ++s) {
    Advance();
    run.largestResidual = std::fmax(run.largestResidual, std::fabs(BalanceResidual()));
  }
  run.work = energyBalance.work;
  return run;
}

// Fixed and free ends keep what the pulse put in, less what damping takes:
// Verlet's residual stays within a thousandth of the work over 1000 s.
TEST(EnergyBalance, ClosesForReflectingEndsWithVerlet) {
  for (int16_t end : {fixedEnd, freeEnd}) {
    for (Real gamma : {0.0, 0.01}) {
      StartBalanceRun(end, verletMethod, gamma);
      const BalanceRun run = RunFor(1000);
      const std::string context = std::string(EndName(end)) + " end, gamma " + std::to_string(gamma);
      EXPECT_GT(run.work, 0) << context;
      EXPECT_LE(run.largestResidual, 1e-3 * run.work) << context << ": work " << run.work;
      EXPECT_EQ(energyBalance.absorbed, 0) << context << ": a reflecting end takes nothing";
      if (gamma == 0) {
        EXPECT_EQ(energyBalance.damped, 0) << context;
      } else {
        EXPECT_NEAR(energyBalance.damped, run.work, 1e-3 * run.work) << context << ": damping took it all";
      }
    }
  }
}

// An absorbing end takes the pulse out through its last spring; the residual
// measured at dt 0.02 s stays at 7.8e-5 of the work with Verlet and 1.1e-5
// with the midpoint step from the moment the pulse has left (1.3e-4 while it
// passes; it halves twice as dt halves): held within 2e-4 over 1000 s.
TEST(EnergyBalance, AnAbsorbingEndCarriesThePulseOut) {
  for (int16_t method : {midpointMethod, verletMethod}) {
    StartBalanceRun(absorbingEnd, method, 0);
    const BalanceRun run = RunFor(1000);
    EXPECT_LE(run.largestResidual, 2e-4 * run.work) << MethodName(method);
    EXPECT_NEAR(energyBalance.absorbed, run.work + energyBalance.startEnergy, 2e-4 * run.work)
        << MethodName(method) << ": all of it has left";
  }
}

// The midpoint step feeds the string a little energy every step: over 1000 s
// its residual grows to many times Verlet's, which stays where it was.
TEST(EnergyBalance, MidpointResidualGrowsVerletsDoesNot) {
  StartBalanceRun(fixedEnd, verletMethod, 0);
  const BalanceRun verlet = RunFor(1000);
  StartBalanceRun(fixedEnd, midpointMethod, 0);
  RunFor(100);
  const Real early = std::fabs(BalanceResidual());
  RunFor(900);
  const Real late = std::fabs(BalanceResidual());
  EXPECT_GT(late, 10 * verlet.largestResidual) << "midpoint " << late << ", Verlet " << verlet.largestResidual;
  EXPECT_GT(late, 5 * early) << "the midpoint residual grows with time";
}

Real SumOfModes() {
  ProjectStringOnModes();
  return modeEnergies.total;
}

// After a pulse, with the drive at rest and a reflecting end, the modes hold
// the string's energy between them, to the rounding, at any amplitude, and
// each keeps its share: the modes of a linear string do not exchange energy.
// What moves is Verlet's own small error, largest in the highest modes.
TEST(ModeEnergies, AfterAPulseEachModeKeepsItsEnergy) {
  for (int16_t end : {fixedEnd, freeEnd})
  for (Real amplitude : {1.5e-3, 1e-9, 99.999}) {
    const std::string context = std::string(EndName(end)) + " end, A " + std::to_string(amplitude) + " m";
    StartBalanceRun(end, verletMethod, 0);
    pulseAmplitude = amplitude;
    InitialState();
    UpdateModeBasis();
    RunFor(30);  // the pulse's tail is below 1e-70 of its height
    const Real energy = StringEnergy();
    ASSERT_GT(energy, 0);
    EXPECT_NEAR(SumOfModes(), energy, 1e-12 * energy) << context;
    ModeArray start{};
    for (int16_t k = 1; k <= modeEnergies.count; ++k) start[k] = modeEnergies.energy[k];
    Real largestChange = 0;
    for (int s = 0; s < StepsFor(1000); ++s) {
      Advance();
      if (s % 50 != 0) continue;
      const Real now = StringEnergy();
      EXPECT_NEAR(SumOfModes(), now, 1e-12 * now) << context;
      for (int16_t k = 1; k <= modeEnergies.count; ++k)
        largestChange = std::fmax(largestChange, std::fabs(modeEnergies.energy[k] - start[k]));
    }
    EXPECT_LE(largestChange, 1e-3 * energy) << context;
  }
}

// Driven at mode n's own frequency with light damping (gamma a fiftieth of
// omega_n), once the swing is steady (10 / gamma), mode n holds at least 99 %
// of the bars' sum.
TEST(ModeEnergies, DrivenAtAModeThatModeHoldsTheEnergy) {
  for (int16_t mode : {int16_t{1}, int16_t{3}}) {
    StartRun(templateData, verletMethod);
    farEnd = fixedEnd;
    driveKind = oscillatorDrive;
    driveMode = mode;
    pulseAmplitude = 0.0001;
    DeriveString();
    UpdateModeBasis();
    dampingRate = ownModes.omega[mode] / 50;
    InitialState();
    RunFor(10 / dampingRate);
    Real smallestShare = 1;
    for (int s = 0; s < StepsFor(20); ++s) {
      Advance();
      SumOfModes();
      smallestShare = std::fmin(smallestShare, modeEnergies.energy[mode] / modeEnergies.total);
    }
    EXPECT_GE(smallestShare, 0.99) << "mode " << mode;
  }
}

}  // namespace
