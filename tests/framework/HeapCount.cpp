// Replacing operator new is the only way a test sees what the standard containers allocate.
#include "tests/framework/HeapCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Replaces the program's global operator new and delete so that allocations can be counted. The
// new forms reach malloc through Counted, which raises the atomic counter, and the delete forms
// hand the memory to free. The count only grows, so a test compares two readings.
std::atomic<long> allocations{0};

void* Counted(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which the callers would take for a failed allocation, so a zero
    // size asks for one byte.
    return std::malloc(size ? size : 1);
}
}  // namespace

namespace FrameworkTest {
long HeapAllocations() {
    return allocations.load();
}
}  // namespace FrameworkTest

void* operator new(std::size_t size) {
    if (void* p = Counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Counted(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Counted(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
