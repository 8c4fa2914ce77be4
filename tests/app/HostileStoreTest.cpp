// The whole game started on a store where one key the game reads holds an extreme or a text,
// then played by the autopilot under the sanitizers: no report, no soft lock, and nothing on
// screen shows a negative count.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <limits>
#include <regex>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/Autopilot.h"
#include "app/GameQueries.h"
#include "app/ScenarioDriver.h"
#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessApp.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"

namespace {
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

// A stored mission 1 the game would have written, so that each of its fields can be damaged
// alone and the record is read rather than drawn afresh.
void StoreMissionOne(Engine::Prefs& prefs) {
    prefs.SetInt("missions.1", 1);
    prefs.SetInt("missions.1.behaviour", 2);
    prefs.SetInt("missions.1.state", 1);
    prefs.SetInt("missions.1.type", 2);
    prefs.SetInt("missions.1.values.complete", 10);
    prefs.SetInt("missions.1.values.currency", 20);
}

// Every key the game reads today.
const char* const kKeys[] = {
    "levelno",
    "charNo",
    "scoremultiplier",
    "values.score.best",
    "values.currency",
    "missions.index",
    "missions.skipped",
    "missions.1",
    "missions.1.behaviour",
    "missions.1.state",
    "missions.1.type",
    "missions.1.values.complete",
    "missions.1.values.start",
    "missions.1.values.games",
    "missions.1.values.plays",
    "missions.1.values.attempts",
    "missions.1.values.currency",
    "store.element.1.0.state",
    "store.element.1.1.missions",
    "store.element.2.1.video",
    "update.store.1.1",
    "wheel.time",
    "promotion.time",
    "states.sound",
    "states.music",
    "TotalLives",
    "BARSTATE",
    "sysString",
    "coins",
    "RewardAward",
    "power0",
    "power3",
    "Gun1",
    "present.index",
    "present.time.current",
    "present.time.elapsed",
    "promotion.index",
    "states.vibration",
    "states.flashes",
};

// A number written with a minus sign in front of it, anywhere in a shown text.
const std::regex kNegative("(^|[^0-9A-Za-z])-[0-9]");

void ShownTexts(Engine::GameObject* object, std::vector<std::string>& out) {
    if (!object->ActiveInHierarchy()) return;
    if (const auto* text = object->GetComponent<Engine::Text>()) out.push_back(text->text);
    for (Engine::GameObject* child : object->Children()) ShownTexts(child, out);
}

class HostileStoreTest : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override { Engine::SetLogEnabled(false); }
    void TearDown() override { Engine::SetLogEnabled(true); }
};

TEST_P(HostileStoreTest, TheGameStartsAndPlaysSanely) {
    const std::string key = GetParam();
    const std::vector<std::variant<int, std::string>> values = {kMin, -1, 0, kMax, std::string("lots")};
    for (const auto& value : values) {
        const std::string shown =
            value.index() == 0 ? std::to_string(std::get<int>(value)) : std::get<std::string>(value);
        SCOPED_TRACE(key + " = " + shown);
        const auto path = std::filesystem::path(::testing::TempDir()) /
                          ("hostile-" + std::to_string(::getpid()) + "-" + key + ".sqlite3");
        std::filesystem::remove(path);
        {
            Engine::Prefs prefs(path.string());
            if (key.starts_with("missions.1")) StoreMissionOne(prefs);
            if (value.index() == 0)
                prefs.SetInt(key, std::get<int>(value));
            else
                prefs.SetString(key, std::get<std::string>(value));
            prefs.Save();
        }
        Engine::HeadlessApp app;
        Engine::PlatformOptions options;
        options.prefsPath = path.string();
        options.seed = 3;
        options.clock = 1700000000;
        ASSERT_TRUE(app.Start(options, [](Engine::Runtime& rt) {
            Content::BuildGame(rt);
            App::AttachAutopilot(rt);
        }));
        std::ostringstream out, err;
        App::ScenarioDriver driver(app, out, err);
        App::RegisterGameScript(driver);
        // Through the menu (and the calendar, when the store makes a gift due) into a run,
        // and the first seconds of it.
        std::istringstream script(
            "autopilot on\n"
            "until state == GAME 1200\n"
            "frames 200\n"
            "expect autopilot.forced == 0\n"
            "expect lives >= 0\nexpect lives <= 99\n"
            "expect level >= 0\nexpect level <= 100\n"
            "expect best >= 0\nexpect currency >= 0\nexpect score >= 0\n"
            "expect mission.type != NONE\nexpect mission.type != UNKNOWN\n"
            "expect mission.state != UNKNOWN\nexpect mission.progress >= 0\n");
        EXPECT_EQ(driver.Run(script, "hostile"), 0) << err.str();
        EXPECT_GT(App::Autopilot::Of(app.GetRuntime()).GetTally().entered[4], 0)
            << "the pilot never got to play";

        std::vector<std::string> texts;
        for (Engine::GameObject* root : app.GetRuntime().GetScene().Roots()) ShownTexts(root, texts);
        for (const std::string& text : texts)
            EXPECT_FALSE(std::regex_search(text, kNegative)) << "shown: " << text;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStoredKey, HostileStoreTest, ::testing::ValuesIn(kKeys),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });
}  // namespace
