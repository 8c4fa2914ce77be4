// Size-class free lists with a small header per block.
#include "engine/core/RecycledBlocks.h"

#include <cstdlib>
#include <numeric>

#include "engine/core/Headroom.h"

namespace Engine {
namespace {
constexpr std::size_t Header = 16;

struct BlockHeader {
    std::size_t sizeClass;  // 0: not recycled, `bytes` long
    std::size_t bytes;
};
static_assert(sizeof(BlockHeader) <= Header);

BlockHeader* HeaderOf(const void* block) {
    return reinterpret_cast<BlockHeader*>(static_cast<char*>(const_cast<void*>(block)) - Header);
}
}  // namespace

RecycledBlocks::~RecycledBlocks() {
    // Slot 0 stays empty because classes start at 1. The next pointer is read before the free
    // because it is stored inside the block being freed.
    for (FreeBlock*& list : freeLists)
        while (list) {
            FreeBlock* next = list->next;
            std::free(HeaderOf(list));
            list = next;
        }
}

// Gives back a payload that is on no free list and not yet counted in inUse; the caller either
// hands it out or links it.
char* RecycledBlocks::Make(std::size_t cls) {
    char* raw = static_cast<char*>(std::malloc(cls * Granule + Header));
    if (!raw) return nullptr;
    *reinterpret_cast<BlockHeader*>(raw) = {cls, cls * Granule};
    ++made[cls];
    return raw + Header;
}

void* RecycledBlocks::Allocate(std::size_t bytes) {
    // Rounds up to 16-byte steps: 1 to 16 bytes give class 1, 17 gives 2, 1024 gives 64. A request
    // for 0 takes class 1, as class 0 marks a block that is not recycled.
    const std::size_t cls = bytes == 0 ? 1 : (bytes + Granule - 1) / Granule;
    if (cls > Classes) {
        char* raw = static_cast<char*>(std::malloc(bytes + Header));
        if (!raw) return nullptr;
        *reinterpret_cast<BlockHeader*>(raw) = {0, bytes};
        return raw + Header;
    }
    void* block = freeLists[cls];
    if (block)
        freeLists[cls] = freeLists[cls]->next;
    else if (!(block = Make(cls)))
        return nullptr;
    // The peak recorded here is what ReserveHeadroom later sizes the free lists by.
    if (++inUse[cls] > most[cls]) most[cls] = inUse[cls];
    return block;
}

std::size_t RecycledBlocks::BlocksMade() const {
    return std::accumulate(made.begin(), made.end(), std::size_t{0});
}

void RecycledBlocks::Release(void* block) noexcept {
    if (!block) return;
    BlockHeader* header = HeaderOf(block);
    if (header->sizeClass == 0) {
        std::free(header);
        return;
    }
    // The link lives in the payload; the header keeps the class for the next hand-out.
    --inUse[header->sizeClass];
    // Even the smallest payload is 16 bytes, enough for the link, which overwrites whatever the
    // holder left at its start.
    auto* link = static_cast<FreeBlock*>(block);
    link->next = freeLists[header->sizeClass];
    freeLists[header->sizeClass] = link;
}

void RecycledBlocks::ReserveHeadroom(std::size_t least) {
    for (std::size_t cls = 1; cls <= Classes; ++cls) {
        if (most[cls] == 0) continue;
        const std::size_t wanted = WithHeadroom(most[cls], least);
        // made counts blocks in use as well as waiting ones, so it compares directly with a peak
        // of blocks in use.
        while (made[cls] < wanted) {
            char* block = Make(cls);
            if (!block) return;  // the room is a saving, not a need: play allocates as before
            auto* link = reinterpret_cast<FreeBlock*>(block);
            link->next = freeLists[cls];
            freeLists[cls] = link;
        }
    }
}

std::size_t RecycledBlocks::SizeOf(const void* block) noexcept {
    // A recycled block reports its rounded size: one asked for with 20 bytes reports 32.
    return block ? HeaderOf(block)->bytes : 0;
}
}  // namespace Engine
