// Recycled memory for tweens. Effects build their tweens by the dozen every frame (each landing,
// gem, trail piece and streak particle gets fresh sequences); handing their blocks back and forth
// through free lists by size keeps steady play off the heap.
#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace Engine {
class TweenMemory {
  public:
    TweenMemory() = delete;

    // Blocks up to LargestBlock bytes come from (and return to) the free list of their size
    // class; larger ones go straight to the heap. Tweens live on the main thread only.
    static void* Allocate(std::size_t bytes);
    static void Release(void* block, std::size_t bytes) noexcept;

    static constexpr std::size_t LargestBlock = 4096;
    // Heap blocks taken so far for the free lists; steady play stops adding to it.
    static std::size_t BlocksMade();
    // Tops each free list up to a quarter more blocks than were ever in use at once of its
    // size. Called between runs, so a run takes fresh blocks only when it holds more tweens
    // than any run before it, and then a quarter more at a time.
    static void ReserveHeadroom();
};

// A standard allocator over TweenMemory, for allocate_shared and the sequences' step lists.
template <class T>
struct TweenAllocator {
    using value_type = T;
    TweenAllocator() noexcept = default;
    template <class U>
    TweenAllocator(const TweenAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(TweenMemory::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { TweenMemory::Release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const TweenAllocator<U>&) const noexcept {
        return true;
    }
};

// make_shared with the recycled memory: the object and its count share one block.
template <class T, class... Args>
std::shared_ptr<T> MakeTween(Args&&... args) {
    return std::allocate_shared<T>(TweenAllocator<T>(), std::forward<Args>(args)...);
}
}  // namespace Engine
