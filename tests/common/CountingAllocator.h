#pragma once
// The global allocator of a test program, counted: a test reads the count
// before and after the code it watches to prove that code allocates nothing.
long AllocationCount();

// True when the program's allocations go through the counter: one allocation
// made on purpose must raise the count by exactly one. A test that found no
// allocations calls it to show that the count was not blind.
bool CountingAllocatorInUse();
