// A displayed frame (the steps, a sample, the cartoon, the graphs and the flip)
// works on fixed tables only: with the global allocator counted, a run of frames
// allocates nothing, for either kind of graph.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "display/Animation.h"
#include "tests/display/DisplayFixture.h"

// The counting allocator is built on malloc and free; GCC's check of matching
// new and delete cannot see that and would flag every inlined pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
long allocations = 0;
}

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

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
  long before = allocations;
  for (int frame = 0; frame < 300; ++frame) AnimationFrame(true);
  EXPECT_EQ(allocations - before, 0) << "plot type " << GetParam();
  EndAnimationPages();
  int* probe = new int(1);
  delete probe;
  EXPECT_EQ(allocations - before, 1) << "the counting allocator is not in use";
}

INSTANTIATE_TEST_SUITE_P(PlotTypes, FrameAllocation, ::testing::Values(int16_t{1}, int16_t{2}));

}  // namespace
