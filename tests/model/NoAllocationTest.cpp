// Step and RecordSample work on fixed arrays only: with the global allocator
// counted, a run of frames allocates nothing, with the pulse and with the
// damped oscillator on either method, and nor does a run's start that tunes
// the oscillator to a mode.
#include <gtest/gtest.h>

#include "tests/common/CountingAllocator.h"
#include "tests/model/DrivenFixture.h"
#include "tests/model/ModelFixture.h"

namespace {

long AllocationsOverFrames(int frames) {
  long before = AllocationCount();
  for (int frame = 0; frame < frames; ++frame) {
    for (int k = 0; k < displayEvery; ++k) Advance();
    RecordSample();
  }
  return AllocationCount() - before;
}

}  // namespace

TEST(NoAllocation, FramesOfStepsAndSamples) {
  StartRun(templateData);
  EXPECT_EQ(AllocationsOverFrames(300), 0);
  for (int16_t method : {midpointMethod, verletMethod}) {
    DrivenString s;
    s.gamma = 0.05;
    s.mode = 3;
    StartDriven(s, method);
    long before = AllocationCount();
    InitialState();
    EXPECT_EQ(AllocationCount() - before, 0) << "a run's start";
    EXPECT_EQ(AllocationsOverFrames(300), 0) << MethodName(method);
  }
  EXPECT_TRUE(CountingAllocatorInUse()) << "the counting allocator is not in use";
}
