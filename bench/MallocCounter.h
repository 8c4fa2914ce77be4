// Counts every heap allocation of the program, the C library's included: malloc and its kin
// are replaced here and forwarded to glibc, so Bullet's, SQLite's and operator new's requests
// are all seen. Include it in exactly one source of a benchmark executable. Under
// AddressSanitizer, which owns malloc, the sanitizer's own allocation hook counts instead.
#pragma once
#include <atomic>
#include <cerrno>
#include <cstddef>

namespace MallocCounter {
inline std::atomic<long long> count{0};
inline long long Count() {
    return count.load(std::memory_order_relaxed);
}
inline void Note() {
    count.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace MallocCounter

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's hook interface; Debian's GCC ships no header for it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));
namespace MallocCounter {
// Installed before main; the runtime refuses a pair without a free hook.
[[maybe_unused]] static const bool hooked =
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { Note(); },
                                              [](const volatile void*) {}) != 0;
}  // namespace MallocCounter
#else
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

extern "C" {
void* malloc(std::size_t size) {
    MallocCounter::Note();
    return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size) {
    MallocCounter::Note();
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t size) {
    MallocCounter::Note();
    return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    MallocCounter::Note();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    MallocCounter::Note();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    MallocCounter::Note();
    void* p = __libc_memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p) {
    __libc_free(p);
}
}
#endif
