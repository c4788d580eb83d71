#include "tests/common/CountingAllocator.h"

#include <cstdlib>
#include <new>

// The counting allocator is built on malloc and free; GCC's check of matching
// new and delete cannot see that and would flag every inlined pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
long allocations = 0;
}

long AllocationCount() { return allocations; }

// A new-expression paired with its delete may be removed by the optimiser (the
// language allows it, and clang does), so the probe calls the allocation
// functions themselves, which are never elided, and keeps the pointer in a
// volatile so that the pair cannot be folded away either.
bool CountingAllocatorInUse() {
  const long before = allocations;
  void* volatile probe = ::operator new(sizeof(int));
  ::operator delete(probe);
  return allocations == before + 1;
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
