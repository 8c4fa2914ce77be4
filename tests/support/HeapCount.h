// Heap allocations made through operator new by this test program so far: a test reads the
// count before and after what must not touch the heap. A test program that links
// HeapCount.cpp has its operator new replaced by a counting one.
#pragma once

namespace TestSupport {
long HeapAllocations();
}  // namespace TestSupport
