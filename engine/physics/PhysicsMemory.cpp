// Free lists by size class for Bullet's small blocks. Each block carries its class in a 16-byte
// header (which keeps malloc's 16-byte alignment), since Bullet frees without a size. Blocks
// are kept for reuse, never returned: the broadphase's working set is small and bounded.
#include "engine/physics/PhysicsMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <cstdlib>
#include <new>

namespace Engine::PhysicsMemory {
namespace {
constexpr std::size_t Header = 16;
constexpr std::size_t Granule = 16;
constexpr std::size_t Classes = 64;  // blocks up to 1 KiB are recycled

struct FreeBlock {
    FreeBlock* next;
};
std::array<FreeBlock*, Classes + 1> freeLists{};
std::size_t blocksMade = 0;

void* Allocate(std::size_t bytes) {
    const std::size_t cls = bytes == 0 ? 1 : (bytes + Granule - 1) / Granule;
    if (cls <= Classes) {
        if (FreeBlock* block = freeLists[cls]) {
            freeLists[cls] = block->next;
            return block;
        }
        ++blocksMade;
    }
    const std::size_t payload = cls <= Classes ? cls * Granule : bytes;
    char* raw = static_cast<char*>(std::malloc(payload + Header));
    if (!raw) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(raw) = cls <= Classes ? cls : 0;
    return raw + Header;
}

void Release(void* pointer) {
    if (!pointer) return;
    char* raw = static_cast<char*>(pointer) - Header;
    const std::size_t cls = *reinterpret_cast<std::size_t*>(raw);
    if (cls == 0) {
        std::free(raw);
        return;
    }
    // The link lives in the payload; the header keeps the class for the next hand-out.
    auto* block = static_cast<FreeBlock*>(pointer);
    block->next = freeLists[cls];
    freeLists[cls] = block;
}

// Installed while the program starts, before any code can make a Bullet object.
struct Installer {
    Installer() { Install(); }
} installer;
}  // namespace

void Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    btAlignedAllocSetCustom(Allocate, Release);
}

std::size_t BlocksMade() {
    return blocksMade;
}
}  // namespace Engine::PhysicsMemory
