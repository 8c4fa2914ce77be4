/*
 * Checks that Bullet's aligned allocations reuse memory once PhysicsMemory is installed: after one
 * warm-up round, a thousand identical rounds must leave the count of blocks made unchanged.
 */
#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/physics/PhysicsMemory.h"

namespace {
TEST(PhysicsMemory, BulletsChurnOfSmallBlocksMakesNoNewOnes) {
    Engine::PhysicsMemory::Install();
    const auto churn = [] {
        std::vector<void*> held;
        for (int size : {8, 40, 100, 500, 1024}) {
            void* p = btAlignedAlloc(size, 16);
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u);
            std::memset(p, 0xab, static_cast<std::size_t>(size));
            held.push_back(p);
        }
        // Freed only after all five sizes are held, so the warm-up already covers the most that
        // later rounds need at once.
        for (void* p : held) btAlignedFree(p);
    };
    churn();
    const std::size_t before = Engine::PhysicsMemory::BlocksMade();
    for (int round = 0; round < 1000; ++round) churn();
    EXPECT_EQ(Engine::PhysicsMemory::BlocksMade(), before);
}
}  // namespace
