// Counts every heap allocation of a benchmark program through replaced global operator new and
// delete, so that a frame's or a step's share can be read off. Include it in exactly one
// source of a program (every benchmark program is one source).
#pragma once
#include <atomic>
#include <cstdlib>
#include <new>

namespace Bench {
inline std::atomic<long long> allocations{0};

// Allocations so far.
inline long long Allocations() {
    return allocations.load(std::memory_order_relaxed);
}
}  // namespace Bench

// Kept out of line, as the deletes are: inlined, GCC sees malloc() and free() on one side of
// a new/delete pair and warns of a mismatch that the replacement itself makes right.
[[gnu::noinline]] void* operator new(std::size_t size) {
    Bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
