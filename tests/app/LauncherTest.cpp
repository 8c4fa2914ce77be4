// The executable's command line run in-process: which runs succeed, and what the layers above
// the engine get to plug in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
    std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) /
        (std::string("launcher-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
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
        args.insert(args.begin(), "skyroll");
        args.insert(args.end(), {"--prefs", (dir / "prefs.sqlite3").string()});
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        return App::RunSkyroll(static_cast<int>(argv.size()), argv.data(), extensions);
    }
};
}  // namespace

TEST_F(LauncherTest, ExitStatuses) {
    EXPECT_EQ(Launch({"--headless", "--frames", "5"}), 0);
    EXPECT_EQ(Launch({"--headless", "--script", Script("ok.scn", "frames 2\nexpect frame == 2\n")}), 0);
    EXPECT_EQ(Launch({"--headless", "--script", Script("bad.scn", "frames 2\nexpect frame == 3\n")}), 1);
    EXPECT_EQ(Launch({"--headless", "--script", Script("typo.scn", "frame 2\n")}), 2);
    EXPECT_EQ(Launch({"--headless", "--script", (dir / "absent.scn").string()}), 2);
    EXPECT_EQ(Launch({"--headless", "--frames", "x"}), 2);
    EXPECT_EQ(Launch({"--headless", "--sandbox", "--frames", "1"}), 1);  // this build has none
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
