#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/physics/PhysicsMemory.h"

namespace {
TEST(PhysicsMemory, BulletsSmallBlocksAreReusedAndLargeOnesPassThrough) {
    Engine::PhysicsMemory::Install();
    // Warm the classes the loop uses, then churn: no new block is made for them.
    std::vector<void*> held;
    for (int size : {8, 40, 100, 500, 1024}) held.push_back(btAlignedAlloc(size, 16));
    for (void* p : held) btAlignedFree(p);
    const std::size_t before = Engine::PhysicsMemory::BlocksMade();
    for (int round = 0; round < 1000; ++round) {
        held.clear();
        for (int size : {8, 40, 100, 500, 1024}) {
            void* p = btAlignedAlloc(size, 16);
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u);
            std::memset(p, 0xab, static_cast<std::size_t>(size));  // the whole block is usable
            held.push_back(p);
        }
        for (void* p : held) btAlignedFree(p);
    }
    EXPECT_EQ(Engine::PhysicsMemory::BlocksMade(), before);

    // Past the recycled sizes blocks come from the heap and go back to it.
    void* large = btAlignedAlloc(64 * 1024, 16);
    ASSERT_NE(large, nullptr);
    std::memset(large, 0, 64 * 1024);
    btAlignedFree(large);
    EXPECT_EQ(Engine::PhysicsMemory::BlocksMade(), before);
}
}  // namespace
