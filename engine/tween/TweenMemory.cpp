// Free lists by power-of-two size class. A freed block holds the link to the next free one; under
// AddressSanitizer the rest of it is poisoned, so a tween used after its release is still caught.
#include "engine/tween/TweenMemory.h"

#include <array>
#include <bit>
#include <numeric>

#include "engine/core/Headroom.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define SKYROLL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define SKYROLL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define SKYROLL_POISON(p, n) ((void)(p), (void)(n))
#define SKYROLL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace Engine {
namespace {
constexpr std::size_t SmallestBlock = 32;
constexpr std::size_t ClassCount = std::bit_width(TweenMemory::LargestBlock / SmallestBlock) + 1;

struct FreeBlock {
    FreeBlock* next;
};

struct FreeLists {
    std::array<FreeBlock*, ClassCount> heads{};
    std::array<std::size_t, ClassCount> made{};   // blocks of each size taken from the heap
    std::array<std::size_t, ClassCount> inUse{};  // of them, handed out now
    std::array<std::size_t, ClassCount> most{};   // the most ever handed out at once
};

// Never destroyed: handles to tweens may be let go of during static destruction, and their blocks
// must still have somewhere to go.
FreeLists& Lists() {
    static FreeLists* lists = new FreeLists();
    return *lists;
}

std::size_t ClassOf(std::size_t bytes) {
    if (bytes <= SmallestBlock) return 0;
    return static_cast<std::size_t>(std::bit_width((bytes - 1) / SmallestBlock));
}

std::size_t ClassSize(std::size_t index) {
    return SmallestBlock << index;
}

void Push(FreeLists& lists, std::size_t index, void* block) {
    auto* free = static_cast<FreeBlock*>(block);
    free->next = lists.heads[index];
    lists.heads[index] = free;
    SKYROLL_POISON(reinterpret_cast<char*>(block) + sizeof(FreeBlock), ClassSize(index) - sizeof(FreeBlock));
}
}  // namespace

void* TweenMemory::Allocate(std::size_t bytes) {
    if (bytes > LargestBlock) return ::operator new(bytes);
    FreeLists& lists = Lists();
    const std::size_t index = ClassOf(bytes);
    if (++lists.inUse[index] > lists.most[index]) lists.most[index] = lists.inUse[index];
    if (FreeBlock* block = lists.heads[index]) {
        SKYROLL_UNPOISON(block, ClassSize(index));
        lists.heads[index] = block->next;
        return block;
    }
    ++lists.made[index];
    return ::operator new(ClassSize(index));
}

void TweenMemory::Release(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    if (bytes > LargestBlock) {
        ::operator delete(block);
        return;
    }
    FreeLists& lists = Lists();
    const std::size_t index = ClassOf(bytes);
    --lists.inUse[index];
    Push(lists, index, block);
}

std::size_t TweenMemory::BlocksMade() {
    const auto& made = Lists().made;
    return std::accumulate(made.begin(), made.end(), std::size_t{0});
}

void TweenMemory::ReserveHeadroom() {
    FreeLists& lists = Lists();
    for (std::size_t index = 0; index < ClassCount; ++index) {
        if (lists.most[index] == 0) continue;
        const std::size_t wanted = WithHeadroom<std::size_t>(lists.most[index], 8);
        for (; lists.made[index] < wanted; ++lists.made[index])
            Push(lists, index, ::operator new(ClassSize(index)));
    }
}
}  // namespace Engine
