// Step and RecordSample work on fixed arrays only: with the global allocator
// counted, a run of frames allocates nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include "tests/model/ModelFixture.h"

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

TEST(NoAllocation, FramesOfStepsAndSamples) {
  StartRun(templateData);
  long before = allocations;
  for (int frame = 0; frame < 300; ++frame) {
    for (int k = 0; k < displayEvery; ++k) Advance();
    RecordSample();
  }
  long during = allocations - before;
  EXPECT_EQ(during, 0);
  int* probe = new int(1);
  delete probe;
  EXPECT_EQ(allocations - before, 1) << "the counting allocator is not in use";
}
