// Records filled by member name from text resources under "Json/".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "framework/Json.h"

namespace FrameworkTest {
namespace {
// Writes a small JSON file into a temporary resource folder, loads it through Json::Get and
// compares the resulting record. Each record type has a Read overload that names its members, and
// the catalogue's list relies on the entry's overload for its elements. The runtime and its
// Resources must exist before Get is called, since Get is handed only the file's name.
struct Entry {
    int index = 0;
    std::string name;
};
void Read(const Engine::JsonValue& v, Entry& e) {
    Engine::ReadField(v, "index", e.index);
    Engine::ReadField(v, "name", e.name);
}

struct Catalogue {
    float version = 0;
    bool open = false;
    std::vector<Entry> entries;
    // Not zero, so a value left alone can be told from one that was cleared.
    int missing = -1;
};
void Read(const Engine::JsonValue& v, Catalogue& c) {
    Engine::ReadField(v, "version", c.version);
    Engine::ReadField(v, "open", c.open);
    Engine::ReadField(v, "entries", c.entries);
    Engine::ReadField(v, "missing", c.missing);
}

TEST(Json, GetFillsARecordFromTheJsonFolderByMemberName) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("skyroll-json-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Json");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is read.
    std::ofstream(root / "Json" / "structure.test.json")
        << R"({"version": 1.5, "open": true, "entries": [{"index": 2001, "name": "random"}, {"index": 3}]})";

    Engine::Runtime runtime;
    runtime.Provide(std::make_unique<Engine::Resources>(root.string()));
    // The dot belongs to the name: "structure.test" finds Json/structure.test.json under the root.
    const Catalogue c = Files::Json::Get<Catalogue>("structure.test");
    EXPECT_FLOAT_EQ(c.version, 1.5f);
    EXPECT_TRUE(c.open);
    ASSERT_EQ(c.entries.size(), 2u);
    EXPECT_EQ(c.entries[0].index, 2001);
    EXPECT_EQ(c.entries[0].name, "random");
    EXPECT_EQ(c.entries[1].index, 3);
    EXPECT_EQ(c.entries[1].name, "");
    EXPECT_EQ(c.missing, -1);  // members the file lacks keep the record's own default
    std::filesystem::remove_all(root);
}
}  // namespace
}  // namespace FrameworkTest
