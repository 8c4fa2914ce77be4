// Bullet's allocation hooks over one set of recycled blocks.
#include "engine/physics/PhysicsMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <new>

#include "engine/core/RecycledBlocks.h"

namespace Engine::PhysicsMemory {
namespace {
// Never destroyed: Bullet may free its last blocks while the program's statics are torn down.
RecycledBlocks& Blocks() {
    static RecycledBlocks* blocks = new RecycledBlocks;
    return *blocks;
}

void* Allocate(std::size_t bytes) {
    void* block = Blocks().Allocate(bytes);
    if (!block) throw std::bad_alloc();
    return block;
}

void Release(void* block) {
    Blocks().Release(block);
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
    return Blocks().BlocksMade();
}

void ReserveHeadroom() {
    Blocks().ReserveHeadroom(4);
}
}  // namespace Engine::PhysicsMemory
