// Reading JSON into records by field name, and how malformed or missing resources are reported.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Json.h"
#include "engine/resources/Resources.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace Records {
// ReadField reaches this type's Read by argument-dependent lookup when it fills items and
// featured, so the struct and its Read have to stay in the same namespace. The price default of -1
// lets a test tell an absent price from one that was read as zero.
struct Item {
    std::string id;
    int price = -1;
    std::vector<int> levels;
};
// Returns nothing, unlike the Store overload: an element that is {} leaves the item's defaults in
// place and still counts as an element.
void Read(const JsonValue& v, Item& item) {
    ReadField(v, "id", item.id);
    ReadField(v, "price", item.price);
    ReadField(v, "levels", item.levels);
}

struct Store {
    // The defaults 7, 0.5 and "untitled" differ from zero and empty, so a field that was left
    // alone can be told from one overwritten with a zero value.
    int version = 7;
    float scale = 0.5f;
    double ratio = 0;
    bool enabled = false;
    std::string title = "untitled";
    std::vector<Item> items;
    std::vector<std::vector<float>> grid;
    Item featured;
};
bool Read(const JsonValue& v, Store& s) {
    // The kind is checked before any field is touched, so a refused value leaves the record
    // exactly as it was passed in.
    if (!v.IsObject()) return false;
    ReadField(v, "version", s.version);
    ReadField(v, "scale", s.scale);
    ReadField(v, "ratio", s.ratio);
    ReadField(v, "enabled", s.enabled);
    ReadField(v, "title", s.title);
    ReadField(v, "items", s.items);
    ReadField(v, "grid", s.grid);
    ReadField(v, "featured", s.featured);
    return true;
}
}  // namespace Records

namespace {
JsonValue ParseOk(std::string_view text) {
    JsonResult r = JsonValue::Parse(text, "test.json");
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
    // function has to return one. After a failed parse the test goes on with whatever value the
    // result holds.
    EXPECT_TRUE(r.ok) << r.error;
    return r.value;
}
}  // namespace

TEST(Json, RecordsAreFilledByFieldName) {
    // The second item has no price and carries a nested member no field asks for, the third item
    // is empty, and the grid has an empty row and whole numbers that land in floats. None of these
    // may shift or drop the neighbouring elements.
    JsonValue v = ParseOk(R"({
        "version": 3, "scale": 1.25, "ratio": 0.1, "enabled": true, "title": "Store",
        "items": [
            {"id": "ball.1", "price": 100, "levels": [1, 2, 3]},
            {"id": "ball.2", "unknown": {"deep": [1]}},
            {}
        ],
        "grid": [[1, 2.5], [], [3]],
        "featured": {"id": "gem", "price": 5},
        "extra": "ignored"
    })");
    Records::Store s;
    ASSERT_TRUE(Read(v, s));
    EXPECT_EQ(s.version, 3);
    EXPECT_FLOAT_EQ(s.scale, 1.25f);
    EXPECT_DOUBLE_EQ(s.ratio, 0.1);
    EXPECT_TRUE(s.enabled);
    EXPECT_EQ(s.title, "Store");
    // Fatal on a mismatch, since the lines below index the vector up to element 2.
    ASSERT_EQ(s.items.size(), 3u);
    EXPECT_EQ(s.items[0].id, "ball.1");
    EXPECT_EQ(s.items[0].price, 100);
    EXPECT_EQ(s.items[0].levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(s.items[1].id, "ball.2");
    EXPECT_EQ(s.items[1].price, -1);  // absent: the record's own default stays
    EXPECT_EQ(s.items[2].id, "");
    EXPECT_EQ(s.grid, (std::vector<std::vector<float>>{{1.0f, 2.5f}, {}, {3.0f}}));
    EXPECT_EQ(s.featured.id, "gem");
    EXPECT_EQ(s.featured.price, 5);
}

TEST(Json, AbsentNullAndWrongKindFieldsKeepTheRecordsDefaults) {
    // Six fields get a value of another kind: a string for the int, null for the float, a number
    // for the bool and for the string, an object for the list, and a list for the nested record.
    // The top level is still an object, so Read returns true and only the fields fall back.
    JsonValue v = ParseOk(R"({"version": "3", "scale": null, "enabled": 1, "title": 5, "items": {"id": "x"},
                              "featured": [1, 2]})");
    Records::Store s;
    ASSERT_TRUE(Read(v, s));
    EXPECT_EQ(s.version, 7);
    EXPECT_FLOAT_EQ(s.scale, 0.5f);
    EXPECT_FALSE(s.enabled);
    EXPECT_EQ(s.title, "untitled");
    EXPECT_TRUE(s.items.empty());
    EXPECT_EQ(s.featured.id, "");
    EXPECT_FALSE(Read(ParseOk("[1, 2]"), s));
}

TEST(Json, ValuesOfTheWrongKindReadAsZeroEmptyOrFalse) {
    // 2.9 and -2.9 show that the fraction is cut toward zero, as rounding down would turn -2.9
    // into -3. 18446744073709551615 is the largest unsigned 64-bit value; passed through a signed
    // integer it would come out as -1 instead of clamping to INT_MAX.
    JsonValue v = ParseOk(R"({"n": 2.9, "neg": -2.9, "big": 1e20, "huge": 18446744073709551615, "low": -1e20,
                              "s": "text", "b": true, "a": [10, 20], "z": null})");
    struct Case {
        const char* field;
        int asInt;
        double asDouble;
        const char* asString;
        bool asBool;
    };
    // There is no conversion between kinds: true reads as 0 and not 1, 2.9 does not read as true,
    // and a number gives an empty string. A null member and a missing one give the same row.
    const Case cases[] = {
        {"n", 2, 2.9, "", false},
        {"neg", -2, -2.9, "", false},
        {"big", INT_MAX, 1e20, "", false},
        {"huge", INT_MAX, 1.8446744073709552e19, "", false},
        {"low", INT_MIN, -1e20, "", false},
        {"s", 0, 0, "text", false},
        {"b", 0, 0, "", true},
        {"a", 0, 0, "", false},
        {"z", 0, 0, "", false},
        {"missing", 0, 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        JsonValue f = v.Get(c.field);
        EXPECT_EQ(f.AsInt(), c.asInt);
        EXPECT_DOUBLE_EQ(f.AsDouble(), c.asDouble);
        // The expected float is the double narrowed, so the table needs no column for it; even
        // 1e20 is within a float's range.
        EXPECT_FLOAT_EQ(f.AsFloat(), static_cast<float>(c.asDouble));
        EXPECT_EQ(f.AsString(), c.asString);
        EXPECT_EQ(f.AsBool(), c.asBool);
    }
    EXPECT_TRUE(v.Get("missing").IsNull());
    EXPECT_TRUE(v.Get("s").Get("inner").IsNull());  // members of a non-object
    EXPECT_EQ(v.Get("a").Size(), 2u);
    EXPECT_EQ(v.Get("a").Index(1).AsInt(), 20);
    EXPECT_TRUE(v.Get("a").Index(2).IsNull());
    EXPECT_EQ(v.Get("s").Size(), 0u);
    // Has is what separates a member that is present but null from one that is absent, since the
    // typed reads above give the same answers for both.
    EXPECT_TRUE(v.Has("z"));
    EXPECT_FALSE(v.Has("missing"));
    // The null member is counted too: n, neg, big, huge, low, s, b, a and z.
    EXPECT_EQ(v.Size(), 9u);
    EXPECT_EQ(JsonValue().AsString(), "");
}

TEST(Json, ValuesOutliveTheirResultAndCopies) {
    JsonValue item;
    {
        // The result is destroyed at the end of this block while item still refers to a value deep
        // inside it. The value has to keep its document and its source name alive by itself, or
        // the reads below would touch freed memory.
        JsonResult r = JsonValue::Parse(R"({"items": [{"id": "kept"}]})", "x");
        item = r.value.Get("items").Index(0);
    }
    EXPECT_EQ(item.Get("id").AsString(), "kept");
    EXPECT_EQ(item.SourceName(), "x");
}

TEST(Json, MalformedTextIsReportedWithSourceAndLocation) {
    struct Case {
        const char* text;
        const char* location;
    };
    // Lines and columns count from one. In the first text the third line is two spaces, "b", a
    // colon, a space and then the brace, which makes the brace column 8. The unterminated string
    // pins only the line, not the column.
    const Case cases[] = {
        {"{\n  \"a\": 1,\n  \"b\": }\n", "store.json:3:8: "},
        {"{\"a\": [1, 2}", "store.json:1:12: "},
        {"", "store.json:1:1: "},
        {"{} trailing", "store.json:1:6: "},  // the first character that cannot be "true"
        {"{\"s\": \"unterminated\n}", "store.json:1:"},
    };
    for (const Case& c : cases) {
        JsonResult r = JsonValue::Parse(c.text, "store.json");
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_TRUE(r.value.IsNull());
        // rfind with position 0 can match only at the very start, so this checks that the message
        // begins with the location.
        EXPECT_EQ(r.error.rfind(c.location, 0), 0u) << r.error;
        // The JSON library's own exception prefix must not show up in the message.
        EXPECT_EQ(r.error.find("[json.exception"), std::string::npos) << r.error;
    }
}

namespace {
// Gives each test a fresh folder with one good and one broken resource, and a fatal handler that
// collects messages and returns, so loading code runs on past the failure.
class JsonResources : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "skyroll-json-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's writable buffer,
        // and pattern holds the real folder name only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "Json");
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before any test loads it.
        std::ofstream(root / "Json" / "structure.store.json") << R"({"version": 2, "items": [{"id": "a"}]})";
        std::ofstream(root / "Json" / "broken.json") << "{\n  \"version\": 2,\n  oops\n}";
        runtime.Provide(std::make_unique<Resources>(root.string()));
        // The handler captures this fixture, so TearDown has to put the previous one back before
        // the fixture is destroyed.
        previous = SetFatalHandler([this](const std::string& m) { fatal.push_back(m); });
        SetLogEnabled(false);
    }
    void TearDown() override {
        SetLogEnabled(true);
        SetFatalHandler(previous);
        // With an error code the removal reports failure instead of throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    Runtime runtime;
    fs::path root;
    std::vector<std::string> fatal;
    std::function<void(const std::string&)> previous;
};
}  // namespace

TEST_F(JsonResources, AResourceLoadsIntoARecord) {
    auto store = LoadJsonRecord<Records::Store>("Json/structure.store");
    EXPECT_TRUE(fatal.empty());
    EXPECT_EQ(store.version, 2);
    ASSERT_EQ(store.items.size(), 1u);
    EXPECT_EQ(store.items[0].id, "a");
}

TEST_F(JsonResources, MissingMalformedAndEscapingResourcesAreFatalWithTheirPath) {
    struct Case {
        const char* path;
        std::vector<const char*> mentions;
    };
    // Messages name the resource by the path that was asked for, without the .json extension of
    // the file on disk.
    const std::vector<Case> cases = {
        {"Json/missing", {"Json/missing", "missing"}},
        {"Json/broken", {"Json/broken:3:3: "}},
        {"../Json/structure.store", {"../Json/structure.store", "not a relative path"}},
    };
    for (const Case& c : cases) {
        fatal.clear();
        JsonValue v = LoadJsonResource(c.path);
        EXPECT_TRUE(v.IsNull()) << c.path;
        // Exactly one report per load: the handler returns, the loader hands back a null value,
        // and nothing reports the same failure again.
        ASSERT_EQ(fatal.size(), 1u) << c.path;
        for (const char* m : c.mentions) EXPECT_NE(fatal[0].find(m), std::string::npos) << fatal[0];
    }
    // A record from a bad resource is a plain default one when the handler lets the program go on.
    fatal.clear();
    // The broken text has "version": 2 before the error, so getting 7 shows that nothing from a
    // half-read document reaches the record.
    EXPECT_EQ(LoadJsonRecord<Records::Store>("Json/broken").version, 7);
    EXPECT_EQ(fatal.size(), 1u);
}

TEST_F(JsonResources, WithoutAHandlerTheProgramExitsWithStatusThree) {
    SetFatalHandler(nullptr);
    SetLogEnabled(true);  // the message on standard error is what the player gets
    // The load runs in a child process, so the exit does not end the test program; the pattern is
    // matched against what the child wrote to standard error.
    EXPECT_EXIT(LoadJsonResource("Json/broken"), ::testing::ExitedWithCode(3), "Json/broken:3:3");
}
