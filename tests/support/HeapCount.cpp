// Replacing operator new is the only way a test sees what the standard containers allocate.
#include "tests/support/HeapCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Atomic, so that allocations on several threads at once are all counted. Its constant initial
// value is in place before any static constructor can call operator new.
std::atomic<long> allocations{0};

// Uses malloc, because new here would call itself without end. malloc(0) may return null, which
// the throwing form would take for a failure, so an empty request asks for one byte.
void* Counted(std::size_t size) {
    ++allocations;
    return std::malloc(size ? size : 1);
}

void* CountedAligned(std::size_t size, std::align_val_t align) {
    ++allocations;
    const auto a = static_cast<std::size_t>(align);
    // The size is rounded up to a multiple of the alignment: 100 bytes at 64 give 163 / 64 = 2
    // blocks, or 128 bytes.
    return std::aligned_alloc(a, (size + a - 1) / a * a);
}
}  // namespace

namespace TestSupport {
long HeapAllocations() {
    return allocations.load();
}
}  // namespace TestSupport

void* operator new(std::size_t size) {
    if (void* p = Counted(size)) return p;
    throw std::bad_alloc();
}
// Forwards to the single form, so an array is counted once.
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Counted(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Counted(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    if (void* p = CountedAligned(size, align)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return operator new(size, align);
}
// free takes memory from both malloc and aligned_alloc, so every form of delete can do the same.
// The count never goes down.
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
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
