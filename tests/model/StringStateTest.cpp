// Two strings held at once: each is a value of its own, stepped by the stages
// with no memory shared between them.
#include <gtest/gtest.h>

#include <memory>

#include "model/Derivation.h"
#include "model/ModelState.h"
#include "model/RunStart.h"
#include "model/Samples.h"
#include "model/Stepping.h"

namespace {

// A template string with the given method, far end and drive; on the heap, as
// a state is some 100 KB.
std::unique_ptr<StringState> NewString(int16_t method, int16_t end, int16_t drive, int16_t n) {
  auto s = std::make_unique<StringState>();
  SetDefaults(*s);
  s->massCount = n;
  s->solutionMethod = method;
  s->farEnd = end;
  s->driveKind = drive;
  s->driveFrequency = 0.15;
  s->dampingRate = drive == oscillatorDrive ? 0.02 : 0;
  FillSampleAxis(*s);
  DeriveString(*s);
  InitialState(*s);
  return s;
}

void StepMany(StringState& s, int steps) {
  for (int k = 0; k < steps; ++k) AdvanceStep(s);
}

bool SameMotion(const StringState& a, const StringState& b) {
  for (int i = 1; i <= pointLast; ++i)
    if (a.posX[i] != b.posX[i] || a.posY[i] != b.posY[i] || a.velX[i] != b.velX[i] || a.velY[i] != b.velY[i])
      return false;
  return a.stepCount == b.stepCount && a.energyBalance.work == b.energyBalance.work;
}

// A string stepped alone and the same string stepped in turn with a very
// different one (another method, far end, drive and length, whose caches are
// all in use) end bit for bit alike; so does the other one.
TEST(StringState, TwoStringsSteppedInTurnDoNotDisturbEachOther) {
  auto alone = NewString(verletMethod, fixedEnd, oscillatorDrive, 30);
  auto otherAlone = NewString(midpointMethod, absorbingEnd, pulseDrive, 7);
  StepMany(*alone, 3000);
  StepMany(*otherAlone, 1000);

  auto first = NewString(verletMethod, fixedEnd, oscillatorDrive, 30);
  auto second = NewString(midpointMethod, absorbingEnd, pulseDrive, 7);
  for (int k = 0; k < 1000; ++k) {
    StepMany(*first, 3);
    StepMany(*second, 1);
    RecordSample(*second);
    StringEnergy(*first);
  }
  EXPECT_TRUE(SameMotion(*first, *alone));
  RecordSample(*otherAlone);  // nothing of the motion: the samples are apart
  EXPECT_TRUE(SameMotion(*second, *otherAlone));
  EXPECT_GT(StringEnergy(*first), 0);
  EXPECT_GT(StringEnergy(*second), 0);
}

// A copy of a running string is a snapshot: stepping the copy leaves the
// original where it stood, and the original stepped on to the same time
// matches the copy.
TEST(StringState, ACopyIsASnapshot) {
  auto run = NewString(verletMethod, freeEnd, oscillatorDrive, 20);
  StepMany(*run, 500);
  auto snapshot = std::make_unique<StringState>(*run);
  StepMany(*snapshot, 700);
  EXPECT_EQ(run->stepCount, 500);
  StepMany(*run, 700);
  EXPECT_TRUE(SameMotion(*run, *snapshot));
}

}  // namespace
