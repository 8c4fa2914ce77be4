// Bullet's heap traffic goes through recycled blocks: the broadphase makes and drops tree nodes
// and pair records every step as pieces come and go, and steady play should not reach malloc.
#pragma once
#include <cstddef>

namespace Engine::PhysicsMemory {
// Installs the recycling allocator into Bullet; done once, before the first world is made, so
// that every block Bullet frees was handed out by it. Safe to call again.
void Install();
// Heap blocks taken so far for Bullet's small allocations; steady play stops adding to it.
std::size_t BlocksMade();
// Makes room between runs: each size of block gets a quarter more than Bullet ever held at once.
void ReserveHeadroom();
}  // namespace Engine::PhysicsMemory
