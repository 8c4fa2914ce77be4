// Analytics lines on disk, and the small services the script driver inspects.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Json.h"
#include "engine/services/Analytics.h"
#include "engine/services/Application.h"
#include "engine/services/Links.h"
#include "engine/services/Purchases.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {
// A file that cannot be opened gives an empty list. The newline that ends the last line does not
// add an empty entry.
std::vector<std::string> Lines(const fs::path& p) {
    std::vector<std::string> lines;
    std::ifstream in(p);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct AnalyticsFile : ::testing::Test {
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "skyroll-analytics-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // The .75 shows that written times are whole seconds with the fraction cut off: rounding
        // would give 1700000001 where the tests expect 1700000000.
        runtime.clock.Simulate(1700000000.75);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    Runtime runtime;
    fs::path dir;
};
}  // namespace

TEST_F(AnalyticsFile, EachEventAppendsOneJsonLine) {
    // Only the folder of the given path is used; its file name is replaced.
    const fs::path file = Analytics::PathBeside((dir / "prefs.sqlite3").string());
    EXPECT_EQ(file, dir / "analytics.jsonl");
    {
        // The first writer is destroyed at the end of this block, before the file is opened again,
        // so the second one stands for a later run of the program.
        Analytics a(file.string());
        a.TrackEvent("ab12cd", "MENU");
        // Moves the clock to 1700000030.75, so the two later events are both stamped 1700000030.
        runtime.clock.Advance(30);
        // The quotes have to be escaped in the file, or the line would not parse back below.
        a.TrackEvent("ab12cd", "LOSE \"quoted\"");
    }
    Analytics reopened(file.string());  // a new run appends after the old lines
    // Without a state the line reads back as an empty string. The check would accept an empty
    // member or an absent one, since both read the same.
    reopened.TrackEvent("zz99zz");

    std::vector<std::string> lines = Lines(file);
    // Fatal on a mismatch, because the loop indexes the three expected rows by line number.
    ASSERT_EQ(lines.size(), 3u);
    struct Expected {
        int time;
        const char* token;
        const char* state;
    };
    const Expected expected[] = {{1700000000, "ab12cd", "MENU"},
                                 {1700000030, "ab12cd", "LOSE \"quoted\""},
                                 {1700000030, "zz99zz", ""}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        JsonResult r = JsonValue::Parse(lines[i], "analytics.jsonl");
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.value.Get("time").AsInt(), expected[i].time) << lines[i];
        EXPECT_EQ(r.value.Get("token").AsString(), expected[i].token) << lines[i];
        EXPECT_EQ(r.value.Get("state").AsString(), expected[i].state) << lines[i];
    }
    // The list in memory holds only what this object tracked; the two older lines in the file are
    // not loaded into it.
    ASSERT_EQ(reopened.Events().Count(), 1u);
    EXPECT_EQ(reopened.Events().Kept()[0].token, "zz99zz");
}

TEST_F(AnalyticsFile, AnUnwritableFileKeepsEventsInMemory) {
    SetLogEnabled(false);
    // The parent folder does not exist, so the file cannot be opened. Tracking must carry on with
    // the same order, states and times in memory.
    Analytics a((dir / "no-such-folder" / "analytics.jsonl").string());
    a.TrackEvent("ab12cd", "MENU");
    a.TrackEvent("ab12cd", "STORE");
    SetLogEnabled(true);
    ASSERT_EQ(a.Events().Count(), 2u);
    EXPECT_EQ(a.Events().Kept()[1].state, "STORE");
    EXPECT_EQ(a.Events().Kept()[1].time, 1700000000);
}

TEST(Services, RestoresLinksAndQuitAreRecordedForTheDriver) {
    Runtime rt;
    auto* purchases = rt.Provide(std::make_unique<Purchases>());
    auto* links = rt.Provide(std::make_unique<Links>());
    auto* app = rt.Provide(std::make_unique<Application>());
    ASSERT_EQ(Purchases::Current(), purchases);
    ASSERT_EQ(Links::Current(), links);
    ASSERT_EQ(Application::Current(), app);

    std::vector<std::string> restored;
    // The token is what identifies this subscription when it is removed, so it has to be kept
    // until then.
    auto token = purchases->onRestore.Subscribe([&](std::string id) { restored.push_back(id); });
    purchases->Restore("noads");
    purchases->onRestore.Unsubscribe(token);
    // Nobody is subscribed any more, so only the service's own list gains "gems".
    purchases->Restore("gems");
    EXPECT_EQ(restored, std::vector<std::string>{"noads"});
    EXPECT_EQ(purchases->Restored(), (std::vector<std::string>{"noads", "gems"}));

    SetLogEnabled(false);
    // No opener is set yet: the link is still recorded, and it is not handed to the opener
    // installed later.
    links->Open("https://example.com/a");
    std::vector<std::string> opened;
    links->opener = [&](const std::string& url) {
        opened.push_back(url);
        // Reports that the link was not opened; it is recorded all the same.
        return false;
    };
    links->Open("https://example.com/b");
    // Logging is switched off here, but the line still appears in LogLines, so the switch does not
    // affect the record.
    app->Log("Exit");
    SetLogEnabled(true);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/b"});
    EXPECT_EQ(links->Opened().Kept(),
              (std::vector<std::string>{"https://example.com/a", "https://example.com/b"}));

    EXPECT_EQ(app->Identifier(), "com.skyroll.game");
    EXPECT_FALSE(app->QuitRequested());
    // Quitting only raises a flag that the caller has to look at; the call returns and the test
    // goes on.
    app->Quit();
    EXPECT_TRUE(app->QuitRequested());
    EXPECT_EQ(app->LogLines(), std::vector<std::string>{"Exit"});
}
