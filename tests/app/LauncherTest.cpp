// The executable's command line run in-process: which runs succeed, and what the layers above
// the engine get to plug in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Launcher.h"
#include "app/ScenarioDriver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"

namespace {
struct LauncherTest : ::testing::Test {
    // One folder per test: ctest runs them side by side.
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                (std::string("launcher-") + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        Engine::SetLogEnabled(false);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { Engine::SetLogEnabled(true); }

    std::string Script(const std::string& name, const std::string& text) {
        const auto path = dir / name;
        std::ofstream(path) << text;
        return path.string();
    }
    int Launch(std::vector<std::string> args, const App::Extensions& extensions = {}) {
        args.insert(args.end(), {"--prefs", (dir / "prefs.sqlite3").string()});
        return LaunchExactly(std::move(args), extensions);
    }
    int LaunchExactly(std::vector<std::string> args, const App::Extensions& extensions = {}) {
        args.insert(args.begin(), "skyroll");
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        return App::RunSkyroll(static_cast<int>(argv.size()), argv.data(), extensions);
    }
};
}  // namespace

// Status 0 is a clean run, 1 a run that failed, such as an unmet expectation, and 2 input that
// could not be used: an unknown command, an absent script or a bad number.
TEST_F(LauncherTest, ExitStatuses) {
    EXPECT_EQ(Launch({"--headless", "--frames", "5"}), 0);
    EXPECT_EQ(Launch({"--headless", "--script", Script("ok.scn", "frames 2\nexpect frame == 2\n")}), 0);
    EXPECT_EQ(Launch({"--headless", "--script", Script("bad.scn", "frames 2\nexpect frame == 3\n")}), 1);
    EXPECT_EQ(Launch({"--headless", "--script", Script("typo.scn", "frame 2\n")}), 2);
    EXPECT_EQ(Launch({"--headless", "--script", (dir / "absent.scn").string()}), 2);
    EXPECT_EQ(Launch({"--headless", "--frames", "x"}), 2);
    EXPECT_EQ(Launch({"--headless", "--sandbox", "--frames", "1"}), 1);  // this build has none
}

TEST_F(LauncherTest, ImpossiblePathsAndMomentsAreUsageErrors) {
    // Every case names its own store, so the --prefs under test is the only one.
    const std::string store = (dir / "own.sqlite3").string();
    const std::string missing = (dir / "no" / "such" / "folder" / "x").string();
    const std::vector<std::vector<std::string>> cases = {
        {"--script", dir.string()}, {"--script", ""},     {"--prefs", ""},
        {"--prefs", dir.string()},  {"--prefs", missing}, {"--screenshot", dir.string()},
        {"--screenshot", missing},  {"--clock", "nan"},   {"--clock", "inf"},
        {"--clock", "-1"},          {"--clock", "1e300"}, {"--clock", "soon"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--headless", "--frames", "1"};
        args.insert(args.end(), c.begin(), c.end());
        if (c[0] != "--prefs") args.insert(args.end(), {"--prefs", store});
        EXPECT_EQ(LaunchExactly(args), 2) << c[0] << " '" << c[1] << "'";
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "no"));
    // Past 2038 and up to the last second of 9999 the clock is fine.
    EXPECT_EQ(LaunchExactly({"--headless", "--frames", "1", "--prefs", store, "--clock", "4102444800"}), 0);
    EXPECT_EQ(LaunchExactly({"--headless", "--frames", "1", "--prefs", store, "--clock", "253402300799"}), 0);
}

TEST_F(LauncherTest, LayersAboveTheEnginePlugInSceneQueriesAndCommands) {
    int builds = 0;
    int sandboxBuilds = 0;
    App::Extensions extensions;
    extensions.scene = [&builds](Engine::Runtime& rt) {
        ++builds;
        rt.GetScene().CreateObject("Game");
    };
    extensions.sandbox = [&sandboxBuilds](Engine::Runtime& rt) {
        ++sandboxBuilds;
        rt.GetScene().CreateObject("Sandbox");
    };
    extensions.registerScript = [](App::ScenarioDriver& driver) {
        driver.Queries().Add("roots", [](Engine::Runtime& rt, std::string_view) {
            return App::QueryValue::Number(static_cast<double>(rt.GetScene().Roots().size()));
        });
        driver.Commands().Add(
            "autopilot", [](const App::ScriptLine&) { return std::string(); },
            [](App::ScenarioDriver&, const App::ScriptLine&) { return App::CommandResult::Ok(); });
    };
    const std::string script = Script("game.scn",
                                      "autopilot on\nexpect object.Game.active == 1\nexpect roots == 1\n"
                                      "app restart\nexpect roots == 1\n");
    EXPECT_EQ(Launch({"--headless", "--seed", "7", "--clock", "1700000000", "--script", script}, extensions),
              0);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(Launch({"--headless", "--sandbox", "--frames", "3"}, extensions), 0);
    EXPECT_EQ(sandboxBuilds, 1);
}

namespace {
// Writes a moment into the store when the app quits, as the game's own quit hook does.
struct QuitStamp : Engine::Behaviour {
    int* quits = nullptr;
    void OnApplicationQuit() override {
        ++*quits;
        Engine::Runtime::Current().Find<Engine::Prefs>()->SetString("sysString", "quit");
    }
};
}  // namespace

TEST_F(LauncherTest, AMalformedScriptTouchesNothing) {
    int builds = 0, quits = 0;
    App::Extensions extensions;
    extensions.scene = [&](Engine::Runtime& rt) {
        ++builds;
        rt.GetScene().CreateObject("Stamp")->AddComponent<QuitStamp>()->quits = &quits;
    };
    const auto store = dir / "prefs.sqlite3";
    {
        Engine::Prefs prefs(store.string());
        prefs.SetString("sysString", "before");
        prefs.Save();
    }
    const auto before = std::filesystem::last_write_time(store);
    const auto size = std::filesystem::file_size(store);
    // The bad line is the last: the frames before it must not run either.
    EXPECT_EQ(Launch({"--headless", "--script", Script("bad.scn", "frames 30\nprefs set k x\n")}, extensions),
              2);
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(std::filesystem::last_write_time(store), before);
    EXPECT_EQ(std::filesystem::file_size(store), size);
    EXPECT_EQ(Engine::Prefs(store.string()).GetString("sysString"), "before");

    // The same script mended plays, and the quit hook runs once.
    EXPECT_EQ(
        Launch({"--headless", "--script", Script("good.scn", "frames 30\nprefs set k 1\n")}, extensions), 0);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(Engine::Prefs(store.string()).GetString("sysString"), "quit");
}

TEST_F(LauncherTest, StatsPrintFrameTimePercentilesAtTheEndOfAnyRun) {
    const std::string script = Script("s.scn", "frames 12\n");
    const std::vector<std::vector<std::string>> runs = {{"--headless", "--frames", "20", "--stats"},
                                                        {"--headless", "--script", script, "--stats"}};
    const std::vector<std::string> framesLine = {"stats: frames 20, fps ", "stats: frames 12, fps "};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        std::ostringstream captured;
        std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
        const int status = Launch(runs[i]);
        std::cout.rdbuf(old);
        EXPECT_EQ(status, 0);
        const std::string out = captured.str();
        EXPECT_NE(out.find(framesLine[i]), std::string::npos) << out;
        for (const char* phase : {"frame", "update", "physics", "render"})
            EXPECT_NE(out.find(std::string("stats: ") + phase + " ms p50 "), std::string::npos) << out;
    }
    std::ostringstream quiet;
    std::streambuf* old = std::cout.rdbuf(quiet.rdbuf());
    Launch({"--headless", "--frames", "3"});
    std::cout.rdbuf(old);
    EXPECT_EQ(quiet.str().find("stats:"), std::string::npos);
}
