#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/RecycledBlocks.h"

namespace {
TEST(RecycledBlocks, SmallBlocksComeBackByClassAndLargeOnesPassThrough) {
    Engine::RecycledBlocks blocks;
    std::vector<void*> held;
    for (std::size_t size : {1u, 16u, 17u, 100u, 1024u}) {
        void* p = blocks.Allocate(size);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % 16, 0u);
        EXPECT_GE(Engine::RecycledBlocks::SizeOf(p), size);
        std::memset(p, 0xab, size);  // the whole block is usable
        held.push_back(p);
    }
    EXPECT_EQ(blocks.BlocksMade(), 5u);
    for (void* p : held) blocks.Release(p);
    // The same sizes again, many times: the released blocks serve them, newest first.
    for (int round = 0; round < 100; ++round) {
        void* a = blocks.Allocate(100);
        void* b = blocks.Allocate(100);  // a second 100-byte block: its class had only one
        EXPECT_EQ(a, held[3]);
        blocks.Release(b);
        blocks.Release(a);
    }
    EXPECT_EQ(blocks.BlocksMade(), 6u);

    void* large = blocks.Allocate(64 * 1024);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(Engine::RecycledBlocks::SizeOf(large), 64u * 1024u);
    std::memset(large, 0, 64 * 1024);
    blocks.Release(large);
    EXPECT_EQ(blocks.BlocksMade(), 6u);
    blocks.Release(nullptr);
}

TEST(RecycledBlocks, HeadroomMadeBetweenRunsCoversAPeakAQuarterHigher) {
    Engine::RecycledBlocks blocks;
    const auto hold = [&blocks](std::size_t count, std::size_t size) {
        std::vector<void*> out;
        for (std::size_t i = 0; i < count; ++i) out.push_back(blocks.Allocate(size));
        return out;
    };
    const auto release = [&blocks](std::vector<void*>& held) {
        for (void* p : held) blocks.Release(p);
        held.clear();
    };
    // A run holding 40 blocks of one size and 3 of another at its busiest.
    std::vector<void*> small = hold(40, 48), large = hold(3, 500);
    std::vector<void*> kept = hold(1, 48);  // still held between runs
    release(small);
    release(large);
    blocks.ReserveHeadroom(4);
    const std::size_t made = blocks.BlocksMade();
    EXPECT_EQ(made, 41u + 10u + 7u) << "a quarter more of the 41, at least four more of the 3";
    // The next run holds up to that much and takes nothing from the heap.
    small = hold(50, 48);
    large = hold(7, 500);
    EXPECT_EQ(blocks.BlocksMade(), made);
    // Past it, or in a size never used before, it does.
    kept.push_back(blocks.Allocate(48));
    kept.push_back(blocks.Allocate(200));
    EXPECT_EQ(blocks.BlocksMade(), made + 2);
    release(small);
    release(large);
    release(kept);
}
}  // namespace
