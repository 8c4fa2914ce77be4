// Free lists by size class for libraries that allocate and free the same small blocks over and
// over (Bullet's broadphase, SQLite's statements): in steady play they are handed back and
// forth without reaching malloc. Each block carries a 16-byte header with its class (and, past
// the recycled sizes, its length), which keeps malloc's 16-byte alignment; the libraries free
// without a size. Recycled blocks are kept for reuse, never returned. Main thread only.
#pragma once
#include <array>
#include <cstddef>

namespace Engine {
class RecycledBlocks {
  public:
    static constexpr std::size_t LargestRecycled = 1024;

    RecycledBlocks() = default;
    // Frees the blocks waiting for reuse; blocks still handed out are their holders' business.
    ~RecycledBlocks();
    RecycledBlocks(const RecycledBlocks&) = delete;
    RecycledBlocks& operator=(const RecycledBlocks&) = delete;

    // nullptr when the heap is exhausted.
    void* Allocate(std::size_t bytes);
    void Release(void* block) noexcept;
    // The usable bytes of a block from Allocate (at least what was asked for).
    static std::size_t SizeOf(const void* block) noexcept;
    // Heap blocks taken so far for the free lists; steady use stops adding to it.
    std::size_t BlocksMade() const;
    // Tops each size's free list up to a quarter more blocks than were ever handed out at once
    // (at least `least` more). Called between runs, so a run reaches the heap only when it holds
    // more blocks of a size than any run before it.
    void ReserveHeadroom(std::size_t least);

  private:
    static constexpr std::size_t Granule = 16;
    static constexpr std::size_t Classes = LargestRecycled / Granule;
    struct FreeBlock {
        FreeBlock* next;
    };
    char* Make(std::size_t cls);
    std::array<FreeBlock*, Classes + 1> freeLists{};
    std::array<std::size_t, Classes + 1> made{};   // of each size, taken from the heap
    std::array<std::size_t, Classes + 1> inUse{};  // of them, handed out now
    std::array<std::size_t, Classes + 1> most{};   // the most ever handed out at once
};
}  // namespace Engine
