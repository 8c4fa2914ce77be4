// Size-class free lists with a small header per block.
#include "engine/core/RecycledBlocks.h"

#include <cstdlib>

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
    for (FreeBlock*& list : freeLists)
        while (list) {
            FreeBlock* next = list->next;
            std::free(HeaderOf(list));
            list = next;
        }
}

void* RecycledBlocks::Allocate(std::size_t bytes) {
    const std::size_t cls = bytes == 0 ? 1 : (bytes + Granule - 1) / Granule;
    const bool recycled = cls <= Classes;
    if (recycled) {
        if (FreeBlock* block = freeLists[cls]) {
            freeLists[cls] = block->next;
            return block;
        }
    }
    const std::size_t payload = recycled ? cls * Granule : bytes;
    char* raw = static_cast<char*>(std::malloc(payload + Header));
    if (!raw) return nullptr;
    if (recycled) ++blocksMade;
    auto* header = reinterpret_cast<BlockHeader*>(raw);
    header->sizeClass = recycled ? cls : 0;
    header->bytes = payload;
    return raw + Header;
}

void RecycledBlocks::Release(void* block) noexcept {
    if (!block) return;
    BlockHeader* header = HeaderOf(block);
    if (header->sizeClass == 0) {
        std::free(header);
        return;
    }
    // The link lives in the payload; the header keeps the class for the next hand-out.
    auto* link = static_cast<FreeBlock*>(block);
    link->next = freeLists[header->sizeClass];
    freeLists[header->sizeClass] = link;
}

std::size_t RecycledBlocks::SizeOf(const void* block) noexcept {
    return block ? HeaderOf(block)->bytes : 0;
}
}  // namespace Engine
