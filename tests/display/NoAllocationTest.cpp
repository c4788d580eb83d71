// A displayed frame (the steps, a sample, the cartoon, the graphs and the flip)
// works on fixed tables only: with the global allocator counted, a run of frames
// allocates nothing, for every kind of graph.
#include <gtest/gtest.h>

#include "tests/common/CountingAllocator.h"

#include "display/Animation.h"
#include "tests/display/DisplayFixture.h"

namespace {

class FrameAllocation : public DisplayTest, public ::testing::WithParamInterface<int16_t> {};

TEST_P(FrameAllocation, FramesAllocateNothing) {
  StringData data;
  data.n = 50;
  UseString(data);
  plotType = GetParam();
  atomIndex1 = 3;
  atomIndex2 = 21;
  DrawGraphScreen();
  PrepareAnimationPages(5);
  long before = AllocationCount();
  for (int frame = 0; frame < 300; ++frame) AnimationFrame(true);
  EXPECT_EQ(AllocationCount() - before, 0) << "plot type " << GetParam();
  EndAnimationPages();
  EXPECT_TRUE(CountingAllocatorInUse()) << "the counting allocator is not in use";
}

INSTANTIATE_TEST_SUITE_P(PlotTypes, FrameAllocation, ::testing::Values(int16_t{1}, int16_t{2}, int16_t{3}, int16_t{4}));

}  // namespace
