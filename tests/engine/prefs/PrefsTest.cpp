// The preferences store: persistence across reopen, kinds, deletion, hostile keys, a kill in
// the middle of a save, files that are not stores, and a file another program keeps locked.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {
// Gives each test an empty folder of its own. The store's path is only named here, so the file
// does not exist until a test creates it.
class PrefsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's in place, so it needs a mutable string, and
        // dir can be taken from it only afterwards.
        std::string pattern = (fs::temp_directory_path() / "skyroll-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        path = (dir / "prefs.sqlite3").string();
        // Many of these tests provoke warnings on purpose; those that check the log switch it back
        // on around the capture.
        SetLogEnabled(false);
    }
    void TearDown() override {
        SetLogEnabled(true);
        // The error_code overload reports a failed cleanup instead of throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Directory order is unspecified, so callers compare a count or a single entry, not a longer
    // list.
    std::vector<fs::path> CorruptCopies() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
                found.push_back(entry.path());
        return found;
    }
    fs::path dir;
    std::string path;
};

// sqlite3_open creates a missing file, so this can build a database from nothing. A failed ASSERT
// leaves only this helper, not the test that called it.
void RunSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

TEST_F(PrefsFile, ValuesSurviveReopenAndUnsavedChangesDoNot) {
    {
        // The inner scope closes this store before the next one opens the same file. Closing does
        // not save, which is why coins comes back as 250 and not 1.
        Prefs p(path);
        ASSERT_TRUE(p.IsPersistent());
        p.SetInt("coins", 250);
        p.SetInt("min", INT_MIN);
        p.SetInt("max", INT_MAX);
        p.SetString("name", "Ünïcode ✓");
        p.SetString("empty", "");
        EXPECT_EQ(p.GetInt("coins"), 250);  // visible before any save
        ASSERT_TRUE(p.Save());
        p.SetInt("coins", 1);  // never saved
        p.SetInt("unsaved", 7);
    }
    Prefs p(path);
    EXPECT_EQ(p.GetInt("coins"), 250);
    EXPECT_EQ(p.GetInt("min"), INT_MIN);
    EXPECT_EQ(p.GetInt("max"), INT_MAX);
    EXPECT_EQ(p.GetString("name"), "Ünïcode ✓");
    // An empty string is a stored value, not a missing key, so the caller's default must not
    // replace it.
    EXPECT_TRUE(p.HasKey("empty"));
    EXPECT_EQ(p.GetString("empty", "default"), "");
    EXPECT_FALSE(p.HasKey("unsaved"));
    EXPECT_EQ(p.GetInt("unsaved", -3), -3);
    // Keys come back sorted, not in the order they were set.
    EXPECT_EQ(p.Keys(), (std::vector<std::string>{"coins", "empty", "max", "min", "name"}));
}

TEST_F(PrefsFile, SettingOneKindReplacesTheOther) {
    {
        Prefs p(path);
        p.SetInt("a", 5);
        p.SetString("a", "five");
        p.SetString("b", "six");
        p.SetInt("b", 6);
        // A key holds one kind at a time. Asking for the other kind yields the caller's default
        // rather than a conversion.
        EXPECT_EQ(p.GetInt("a", -1), -1);
        EXPECT_EQ(p.GetString("a"), "five");
        EXPECT_EQ(p.GetString("b", "none"), "none");
        EXPECT_EQ(p.GetInt("b"), 6);
        ASSERT_TRUE(p.Save());
    }
    // The kind has to survive on disk as well, or a reopened store could answer for the wrong one.
    Prefs p(path);
    EXPECT_TRUE(p.IsString("a"));
    EXPECT_EQ(p.GetString("a"), "five");
    EXPECT_EQ(p.GetInt("a", -1), -1);
    EXPECT_FALSE(p.IsString("b"));
    EXPECT_EQ(p.GetInt("b"), 6);
}

TEST_F(PrefsFile, DeletionsAreCommittedBySave) {
    {
        Prefs p(path);
        for (const char* k : {"a", "b", "c"}) p.SetInt(k, 1);
        ASSERT_TRUE(p.Save());
        p.DeleteKey("b");
        // Deleting an unknown key is no error and must not make the next Save fail.
        p.DeleteKey("never-there");
        EXPECT_FALSE(p.HasKey("b"));
        ASSERT_TRUE(p.Save());
    }
    {
        Prefs p(path);
        EXPECT_EQ(p.Keys(), (std::vector<std::string>{"a", "c"}));
        p.DeleteAll();
        EXPECT_TRUE(p.Keys().empty());
        // Closed without saving: the erase never reached the disk.
    }
    {
        Prefs p(path);
        EXPECT_EQ(p.Keys(), (std::vector<std::string>{"a", "c"}));
        // The erase and the later sets go out in one save, and their order counts: c disappears, d
        // appears, and a must end as 9 instead of being swept away by the erase.
        p.DeleteAll();
        p.SetInt("d", 4);
        p.SetInt("a", 9);  // set again after the erase
        ASSERT_TRUE(p.Save());
    }
    {
        // Between two saves: a key set and then deleted is never stored, one deleted and then
        // set again is stored with its last value.
        Prefs p(path);
        // Here e has never been on disk while d is stored as 4, so the pending changes must reduce
        // to nothing for e and to 6 for d.
        p.SetInt("e", 1);
        p.DeleteKey("e");
        p.DeleteKey("d");
        p.SetInt("d", 6);
        ASSERT_TRUE(p.Save());
        EXPECT_FALSE(p.HasUnsavedChanges());
    }
    Prefs p(path);
    EXPECT_EQ(p.Keys(), (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(p.GetInt("a"), 9);
    EXPECT_EQ(p.GetInt("d"), 6);
}

TEST_F(PrefsFile, KeysAndValuesWithQuotesAndSqlAreStoredVerbatim) {
    // The explicit length of 10 keeps the zero byte and what follows it; built from a plain C
    // string, that key would end at "nul".
    const std::vector<std::string> hostile = {
        "'; DROP TABLE prefs; --",      "a\"b", "x' OR '1'='1", "%_*?", "key with\nnewline",
        std::string("nul\0inside", 10),
    };
    {
        Prefs p(path);
        p.SetInt("plain", 1);
        for (const std::string& k : hostile) p.SetString(k, k + "'); DELETE FROM prefs; --");
        ASSERT_TRUE(p.Save());
    }
    Prefs p(path);
    EXPECT_EQ(p.GetInt("plain"), 1);
    // Six hostile keys and "plain" make seven. A lower count would mean that a key was cut short,
    // merged with another or deleted by its own text.
    EXPECT_EQ(p.Keys().size(), hostile.size() + 1);
    for (const std::string& k : hostile) EXPECT_EQ(p.GetString(k), k + "'); DELETE FROM prefs; --") << k;
}

// A child process writes one generation number to all its keys and saves, again and again, until
// it is killed. Whatever is on disk afterwards must be a single generation throughout, since a mix
// would mean that half a save had become visible.
TEST_F(PrefsFile, AKillDuringSavesLeavesOneCommittedGeneration) {
    constexpr int kKeys = 200;
    auto key = [](int i) { return "k." + std::to_string(i); };
    int lastSeen = 0;
    for (int round = 0; round < 5; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this block except through _exit or the kill, so it cannot run on
        // into the parent's checks or the rest of the test program.
        if (child == 0) {
            close(fds[0]);
            Prefs p(path);
            // Continuing from the stored generation makes the numbers grow from round to round,
            // which the comparison with lastSeen relies on.
            for (int gen = p.GetInt(key(0)) + 1;; ++gen) {
                for (int i = 0; i < kKeys; ++i) p.SetInt(key(i), gen);
                p.SetString("gen", std::to_string(gen));
                if (!p.Save()) _exit(1);
                // Sent only after Save has succeeded, so any number the parent reads is already
                // committed.
                if (write(fds[1], &gen, sizeof gen) != sizeof gen) _exit(1);
            }
        }
        // With the parent's own write end still open, the read below would never see end of file
        // if the child died, and the test would hang.
        close(fds[1]);
        // Let a few saves land, then kill at a different moment each round.
        int gen = 0, saves = 0;
        while (saves < 4 && read(fds[0], &gen, sizeof gen) == sizeof gen) ++saves;
        ASSERT_EQ(saves, 4) << "the writer died on its own";
        // The delays are 300, 1000, 1700, 2400 and 3100 microseconds, so the kills fall at
        // different points of the save cycle.
        usleep(static_cast<useconds_t>(300 + round * 700));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure that the child is gone, and its locks on the file with it, before the
        // store is opened again. WIFSIGNALED then confirms that it was killed and did not exit on
        // a failed save.
        waitpid(child, &status, 0);
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status));

        Prefs p(path);
        int stored = p.GetInt(key(0));
        // The child goes on saving after its fourth report, so the file may be ahead of gen but
        // must never be behind it.
        EXPECT_GE(stored, gen);
        EXPECT_GT(stored, lastSeen);
        for (int i = 1; i < kKeys; ++i)
            ASSERT_EQ(p.GetInt(key(i)), stored) << key(i) << " in round " << round;
        EXPECT_EQ(p.GetString("gen"), std::to_string(stored));
        lastSeen = stored;
    }
}

TEST_F(PrefsFile, AFileThatIsNotAStoreIsMovedAsideAndTheGameStartsEmpty) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
    };
    const std::vector<Case> cases = {
        {"text",
         [](const std::string& p) { std::ofstream(p) << "this is not a database, just some text\n"; }},
        {"other database",
         [](const std::string& p) { RunSql(p, "CREATE TABLE scores (player TEXT, points INT)"); }},
        {"wrong columns",
         [](const std::string& p) { RunSql(p, "CREATE TABLE prefs (name TEXT, number INT)"); }},
        // Saves would append a second row for a key rather than replace the first.
        {"no unique key",
         [](const std::string& p) {
             RunSql(p,
                    "CREATE TABLE prefs (key TEXT, value); CREATE INDEX by_key ON prefs (key);"
                    "INSERT INTO prefs VALUES ('levelno', 3), ('levelno', 4)");
         }},
        {"damaged pages",
         [](const std::string& p) {
             {
                 // The inner scope closes the store before its bytes are overwritten.
                 Prefs good(p);
                 // Two thousand rows of forty characters spread the table over many pages, so the
                 // damage lands on pages in use.
                 for (int i = 0; i < 2000; ++i)
                     good.SetString("key." + std::to_string(i), std::string(40, 'x'));
                 good.Save();
             }
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             // With 4096-byte pages, page 1 keeps its header and schema. The file still looks like
             // a proper store, and the damage shows only when the data is read.
             f.seekp(4096);  // all of page 2
             std::string junk(4096, '\x5a');
             f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime rt;
        // A fixed clock makes the name of the moved file predictable.
        rt.clock.Simulate(1700000000);
        std::error_code ec;
        // The folder is emptied so that the files of the previous case are not counted in this
        // one.
        for (const auto& entry : fs::directory_iterator(dir)) fs::remove(entry.path(), ec);
        c.make(path);
        // Read before Prefs opens the file, to show later that the copy set aside is byte for byte
        // what was there.
        const std::string original = ReadAll(path);

        SetLogEnabled(true);
        ::testing::internal::CaptureStderr();
        {
            Prefs p(path);
            EXPECT_TRUE(p.IsPersistent());
            EXPECT_TRUE(p.Keys().empty());
            p.SetInt("fresh", 1);
            EXPECT_TRUE(p.Save());
        }
        std::string log = ::testing::internal::GetCapturedStderr();
        SetLogEnabled(false);

        const std::string aside = path + ".corrupt-1700000000";
        EXPECT_NE(log.find("moved it to " + aside), std::string::npos) << log;
        ASSERT_EQ(CorruptCopies(), std::vector<fs::path>{fs::path(aside)});
        EXPECT_EQ(ReadAll(aside), original);
        // The replacement at the old path must be a working store that holds only what was saved
        // after the move.
        Prefs reopened(path);
        EXPECT_EQ(reopened.Keys(), std::vector<std::string>{"fresh"});
    }
}

TEST_F(PrefsFile, AStoreLockedAtStartIsWrittenOnceItIsFree) {
    {
        Prefs first(path);
        first.SetInt("levelno", 5);
        first.SetInt("charNo", 2);
        first.SetString("sysString", "kept");
        ASSERT_TRUE(first.Save());
    }
    // Another program holds the file as a writer does in the middle of its transaction.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // EXCLUSIVE takes the lock at once instead of at the first write, so the file is already
    // locked when Prefs opens it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    SetLogEnabled(true);
    ::testing::internal::CaptureStderr();
    Prefs p(path);
    const std::string log = ::testing::internal::GetCapturedStderr();
    SetLogEnabled(false);
    EXPECT_NE(log.find("is locked by another program"), std::string::npos) << log;
    EXPECT_TRUE(p.IsLocked());
    EXPECT_FALSE(p.IsPersistent());
    // While the file is locked, changes are kept in memory and can be read back, and Save reports
    // failure without losing them.
    p.SetInt("levelno", 9);
    p.SetString("new", "session");
    p.DeleteKey("charNo");  // never loaded, so nothing to delete on disk either
    EXPECT_FALSE(p.Save());
    EXPECT_EQ(p.GetInt("levelno"), 9);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Tries at a locked file are spaced out; the next one after that finds it free.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    p.SetInt("score", 1);
    // This save has to open the freed file and merge: keys set in the session (levelno, new,
    // score) overwrite or join the stored ones, and the rest stay as they were.
    ASSERT_TRUE(p.Save());
    EXPECT_FALSE(p.IsLocked());
    EXPECT_TRUE(p.IsPersistent());
    EXPECT_EQ(p.GetInt("levelno"), 9);
    EXPECT_EQ(p.GetInt("charNo"), 2) << "a key the session left alone keeps its stored value";

    Prefs reopened(path);
    EXPECT_EQ(reopened.GetInt("levelno"), 9);
    EXPECT_EQ(reopened.GetInt("charNo"), 2);
    EXPECT_EQ(reopened.GetInt("score"), 1);
    EXPECT_EQ(reopened.GetString("new"), "session");
    EXPECT_EQ(reopened.GetString("sysString"), "kept");
    // A locked file must not be taken for a damaged one and moved away.
    EXPECT_TRUE(CorruptCopies().empty());
}

TEST_F(PrefsFile, ASecondCorruptFileInTheSameSecondDoesNotOverwriteTheFirst) {
    Runtime rt;
    rt.clock.Simulate(1700000000);
    for (int i = 0; i < 2; ++i) {
        // Truncating replaces whatever store the previous pass left at the path. The clock stands
        // still, so both passes would choose the same name for the moved file unless the second
        // picks another.
        std::ofstream(path, std::ios::trunc) << "garbage " << i;
        Prefs p(path);
    }
    EXPECT_EQ(CorruptCopies().size(), 2u);
}

TEST_F(PrefsFile, AStoreThatCannotBeWrittenWorksInMemory) {
    // The parent folder does not exist and must not be created. The store still answers from
    // memory, but Save has to admit that nothing was written.
    Prefs p((dir / "missing-folder" / "prefs.sqlite3").string());
    EXPECT_FALSE(p.IsPersistent());
    p.SetInt("a", 3);
    p.SetString("b", "x");
    EXPECT_EQ(p.GetInt("a"), 3);
    EXPECT_EQ(p.GetString("b"), "x");
    EXPECT_FALSE(p.Save());
    EXPECT_FALSE(fs::exists(dir / "missing-folder"));
}

// Unlike a store whose file cannot be opened, one that was asked to live in memory counts a save
// as successful.
TEST(Prefs, InMemoryStoreSaves) {
    Prefs p(":memory:");
    p.SetInt("a", 1);
    EXPECT_TRUE(p.Save());
    EXPECT_FALSE(p.HasUnsavedChanges());
}

TEST(Prefs, PathResolutionPrefersOptionThenEnvironment) {
    const char* old = std::getenv("SKYROLL_PREFS");
    // Copied at once, because changing the variable can invalidate the pointer getenv returned.
    // Later, old is only tested for null, so a variable that was not set stays unset.
    std::string saved = old ? old : "";
    setenv("SKYROLL_PREFS", "/tmp/from-env.sqlite3", 1);
    EXPECT_EQ(Prefs::ResolvePath("/tmp/option.sqlite3"), "/tmp/option.sqlite3");
    EXPECT_EQ(Prefs::ResolvePath(""), "/tmp/from-env.sqlite3");
    unsetenv("SKYROLL_PREFS");
    std::string fallback = Prefs::ResolvePath("");
    EXPECT_EQ(fallback, Prefs::DefaultPath());
    EXPECT_TRUE(fallback.ends_with("prefs.sqlite3")) << fallback;
    if (old) setenv("SKYROLL_PREFS", saved.c_str(), 1);
}

TEST(Prefs, CurrentIsTheOneProvidedToTheRuntime) {
    // There is no current store until a runtime has been given one; Provide takes ownership and
    // returns the plain pointer compared below.
    EXPECT_EQ(Prefs::Current(), nullptr);
    Runtime rt;
    Prefs* p = rt.Provide(std::make_unique<Prefs>(":memory:"));
    EXPECT_EQ(Prefs::Current(), p);
}
