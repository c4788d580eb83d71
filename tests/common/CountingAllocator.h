#pragma once
// The global allocator of a test program, counted: a test reads the count
// before and after the code it watches to prove that code allocates nothing.
long AllocationCount();
