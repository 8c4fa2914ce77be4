// Heap allocations made through operator new by this test program so far: a test reads the
// count before and after what must not touch the heap.
#pragma once

namespace FrameworkTest {
long HeapAllocations();
}  // namespace FrameworkTest
