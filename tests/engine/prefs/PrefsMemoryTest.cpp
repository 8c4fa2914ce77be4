/*
 * Checks that SQLite draws its memory from the engine's recycling allocator. An in-memory database
 * saves the same row over and over, and once twenty rounds have warmed the allocator up, five
 * hundred more may add at most two new blocks.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "engine/prefs/PrefsMemory.h"

namespace {
TEST(PrefsMemory, SQLiteRunsOnRecycledBlocksAndRepeatedSavesMakeNoNewOnes) {
    ASSERT_TRUE(Engine::PrefsMemory::Installed());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    const auto save = [db](int round) {
        const std::string sql = "BEGIN; INSERT OR REPLACE INTO prefs VALUES ('missions.3.state', " +
                                std::to_string(round % 7) + "); COMMIT";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    };
    for (int round = 0; round < 20; ++round) save(round);
    const std::size_t before = Engine::PrefsMemory::BlocksMade();
    EXPECT_GT(before, 0u);
    for (int round = 0; round < 500; ++round) save(round);
    EXPECT_LE(Engine::PrefsMemory::BlocksMade(), before + 2);

    sqlite3_stmt* read = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'missions.3.state'", -1, &read, nullptr),
        SQLITE_OK);
    ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);
    // The last save was round 499, so the row must hold 499 % 7 = 2; the loop replaced the value
    // instead of failing quietly.
    EXPECT_EQ(sqlite3_column_int(read, 0), 499 % 7);
    sqlite3_finalize(read);
    sqlite3_close(db);
}
}  // namespace
