/*
 * Checks a history that holds only its newest entries, up to the number given at construction,
 * while its count goes on covering everything added. The table fills a fresh history per row
 * through Filled, so the number added, the last value and the expected count are one and the same.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RecentHistory.h"

namespace {
using Engine::RecentHistory;

std::vector<int> Filled(int added, RecentHistory<int>& history) {
    for (int i = 1; i <= added; ++i) history.Add(i);
    return history.Kept();
}

TEST(RecentHistory, KeepsTheNewestInOrderAndCountsEveryEntry) {
    const struct {
        int added;
        std::size_t keep;
        std::vector<int> kept;
    } cases[] = {
        {0, 3, {}},        {2, 3, {1, 2}},    {3, 3, {1, 2, 3}},
        {4, 3, {2, 3, 4}}, {7, 3, {5, 6, 7}},  // wrapped round twice
        {5, 1, {5}},
    };
    for (const auto& c : cases) {
        RecentHistory<int> history(c.keep);
        EXPECT_EQ(Filled(c.added, history), c.kept) << c.added << " into " << c.keep;
        EXPECT_EQ(history.Count(), static_cast<std::uint64_t>(c.added));
        EXPECT_EQ(history.Empty(), c.added == 0);
        if (c.added > 0) {
            EXPECT_EQ(history.Back(), c.added);
        }
    }
}

TEST(RecentHistory, ALongSessionHoldsOnlyWhatItKeeps) {
    RecentHistory<std::string> links(256);
    for (int i = 0; i < 100000; ++i) links.Add("https://example.com/" + std::to_string(i));
    EXPECT_EQ(links.Count(), 100000u);
    EXPECT_EQ(links.Kept().size(), 256u);
    // Entries run from 0 to 99999, so the oldest of the 256 kept is 100000 - 256 = 99744.
    EXPECT_EQ(links.Kept().front(), "https://example.com/99744");
    EXPECT_EQ(links.Back(), "https://example.com/99999");
}
}  // namespace
