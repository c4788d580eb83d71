// Whatever the state holds, stepping, sampling and the energies stay inside
// their arrays and never divide by zero or cast a non-finite value (the
// sanitizers of the test build turn any such fault into a failure).
#include <gtest/gtest.h>

#include <cmath>
#include "display/ProgramString.h"
#include "model/Guards.h"
#include "tests/model/ModelFixture.h"

namespace {

struct Case {
  // Names the case in each failure message, since the cases share one test body.
  const char* what;
  // Plain function pointer: the lambdas capture nothing and reach the model through its global
  // state.
  void (*spoil)();
  // False where the spoiled value is itself NaN or infinite and may spread through the motion; the
  // index checks still apply.
  bool staysFinite;  // no NaN or infinity may appear in the positions
};

// Scans up to pointLast rather than massCount + 1, because a case may have spoiled massCount
// itself.
bool PositionsFinite() {
  for (int i = 1; i <= pointLast; ++i)
    if (!std::isfinite(posX[i]) || !std::isfinite(posY[i]) || !std::isfinite(velY[i])) return false;
  return true;
}

}  // namespace

TEST(HostileState, StepSampleAndEnergiesStaySafe) {
  // A case that sets a field alone leaves the derived values of the template string in place, so
  // the two disagree; one that also calls DeriveString tests the derivation with the bad value.
  const Case cases[] = {
      {"no masses", [] { massCount = 0; }, true},
      {"negative N", [] { massCount = -12; }, true},
      {"N above 50", [] { massCount = 60; }, true},
      {"N above 50, derived", [] { massCount = 300; DeriveString(); InitialState(); }, true},
      {"never derived", [] { ResetModelState(); SetDefaults(); InitialState(); }, true},
      {"time step 0", [] { dt = 0; }, true},
      {"time step 0, derived", [] { dt = 0; DeriveString(); }, true},
      {"negative time step", [] { dt = -0.02; }, true},
      {"mass 0", [] { leftMass = rightMass = 0; DeriveString(); }, true},
      {"duration 0", [] { pulseDuration = 0; }, true},
      {"delay longer than the ring", [] { crossingTime = 1e6; delaySteps = 30000; }, true},
      {"negative delay", [] { crossingTime = -5; delaySteps = -7; }, true},
      {"ring index below 1", [] { ringIndex = -40; }, true},
      {"ring index above 401", [] { ringIndex = 2000; }, true},
      {"sample index above 201", [] { sampleIndex = 900; }, true},
      {"sample index negative", [] { sampleIndex = -3; }, true},
      {"atoms off the string", [] { atomIndex1 = -5; atomIndex2 = 32000; }, true},
      {"curve codes outside 1..4", [] { curveType1 = 0; curveType2 = -9; }, true},
      {"unknown method", [] { solutionMethod = 7; }, true},
      {"NaN position", [] { posY[10] = NAN; }, false},
      {"infinite velocity", [] { velX[5] = INFINITY; }, false},
      {"NaN time step", [] { dt = NAN; }, false},
      {"NaN crossing time", [] { crossingTime = NAN; }, true},
      {"infinite crossing time", [] { crossingTime = INFINITY; }, true},
      {"NaN time", [] { simTime = NAN; }, false},
  };
  for (const Case& c : cases) {
    // Starts each case from the valid template run, so that no spoiled value carries over from the
    // case before.
    StartRun(templateData);
    c.spoil();
    for (int k = 0; k < 60; ++k) {
      Advance();
      // Samples after steps 10, 20, up to 60, so a spoiled sampleIndex is used six times.
      if (k % 10 == 9) RecordSample();
    }
    Real sum = 0;
    // Runs past both ends on purpose: the template's points are 1 to 31, so -3 to 0 and 32 to 60
    // must be handled too.
    for (int16_t i = -3; i <= 60; ++i) sum += KineticEnergy(i) + SpringEnergy(i);
    // A spoiled index such as -40 or 2000 must be back in range after the steps.
    EXPECT_GE(ringIndex, 1) << c.what;
    EXPECT_LE(ringIndex, ringLength) << c.what;
    EXPECT_GE(sampleIndex, 1) << c.what;
    EXPECT_LE(sampleIndex, sampleLength) << c.what;
    if (c.staysFinite) {
      EXPECT_TRUE(PositionsFinite()) << c.what;
      // One NaN or infinite term makes the whole sum non-finite, so this covers every energy call
      // above.
      EXPECT_TRUE(std::isfinite(sum)) << c.what;
    }
  }
}
