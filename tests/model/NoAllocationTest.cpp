// Step and RecordSample work on fixed arrays only: with the global allocator
// counted, a run of frames allocates nothing.
#include <gtest/gtest.h>

#include "tests/common/CountingAllocator.h"
#include "tests/model/ModelFixture.h"

TEST(NoAllocation, FramesOfStepsAndSamples) {
  StartRun(templateData);
  long before = AllocationCount();
  for (int frame = 0; frame < 300; ++frame) {
    for (int k = 0; k < displayEvery; ++k) Advance();
    RecordSample();
  }
  long during = AllocationCount() - before;
  EXPECT_EQ(during, 0);
  EXPECT_TRUE(CountingAllocatorInUse()) << "the counting allocator is not in use";
}
