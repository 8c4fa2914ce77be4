// The scenario driver played in-process against a headless app: exit statuses and their
// messages, preferences and clock, pointer input through the UI, restart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/QueryRegistry.h"
#include "app/ScenarioDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessApp.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Ads.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiImage.h"

using namespace Engine;
using App::ScenarioDriver;

namespace {
// What the test scene saw, kept outside the scene so that it survives a restart.
struct Witness {
    int builds = 0;
    int destroyed = 0;
    std::vector<Vec2> downPositions;  // pointer in pixels on every frame it was down
    int releases = 0;
};

// Counts launches in the preferences, as a game counts its sessions.
struct Launcher : Behaviour {
    Witness* witness = nullptr;
    // Counting in Start means the number rises once the scene runs a frame, so scripts play a
    // frame before they check it.
    void Start() override {
        Prefs* prefs = Runtime::Current().Find<Prefs>();
        prefs->SetInt("launches", prefs->GetInt("launches") + 1);
    }
    void Update() override {
        const Input* input = Runtime::Current().Find<Input>();
        // Adds an entry for every frame the pointer is held, not one per press; the drag test
        // relies on this to count frames.
        if (input->PointerDown()) witness->downPositions.push_back(input->PointerPosition());
        if (input->PointerReleased()) ++witness->releases;
    }
    void OnDestroy() override { ++witness->destroyed; }
};

// Builds exactly four objects: Launcher, Canvas, Play and Hidden. The restart test checks that
// total, so adding an object here means changing it there.
void BuildScene(Runtime& rt, Witness& witness) {
    ++witness.builds;
    Scene& scene = rt.GetScene();
    scene.CreateObject("Launcher")->AddComponent<Launcher>()->witness = &witness;

    GameObject* canvas = scene.CreateObject<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    GameObject* play = scene.CreateObject<RectTransform>("Play", canvas);
    // The cast holds because Play was created with a RectTransform as its transform.
    auto* rect = static_cast<RectTransform*>(play->GetTransform());
    rect->SetAnchoredPosition({300, -500});
    rect->SetSizeDelta({200, 120});
    play->AddComponent<UiImage>();
    // Clicks are kept in the preferences so that a script can read them back with a prefs query.
    play->AddComponent<Selectable>()->onClick.Subscribe([&rt] {
        Prefs* prefs = rt.Find<Prefs>();
        prefs->SetInt("clicks", prefs->GetInt("clicks") + 1);
    });
    GameObject* hidden = scene.CreateObject<RectTransform>("Hidden", canvas);
    // Gives the scripts an object whose active state reads 0.
    hidden->SetActive(false);
}

struct ScenarioDriverTest : ::testing::Test {
    std::filesystem::path prefsPath;
    Witness witness;
    std::unique_ptr<HeadlessApp> app;
    std::ostringstream out, err;

    void SetUp() override {
        SetLogEnabled(false);
        Fresh();
    }
    // A new app on an empty store.
    void Fresh() {
        app.reset();
        out.str("");
        err.str("");
        prefsPath = std::filesystem::path(::testing::TempDir()) /
                    (std::string("driver-") + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite3");
        std::filesystem::remove(prefsPath);
        app = std::make_unique<HeadlessApp>();
        PlatformOptions options;
        options.prefsPath = prefsPath.string();
        ASSERT_TRUE(app->Start(options, [this](Runtime& rt) { BuildScene(rt, witness); }));
    }
    void TearDown() override {
        app.reset();
        SetLogEnabled(true);
    }
    int Play(const std::string& script) {
        ScenarioDriver driver(*app, out, err);
        std::istringstream in(script);
        return driver.Run(in, "test");
    }
    int StoredInt(const std::string& key) { return Prefs(prefsPath.string()).GetInt(key); }
};
}  // namespace

TEST_F(ScenarioDriverTest, ExitStatusesAndWhatTheyReport) {
    struct Case {
        const char* script;
        int status;
        const char* message;
    };
    // Status 1 covers lines that are well formed but fail while running; status 2 covers lines
    // rejected as malformed. The frame count that ends the until case shows that its limit of 10
    // was used up.
    const Case cases[] = {
        {"# a comment\n\n   \nframes 3 # three\nexpect frame == 3\nexpect frame <= 3.0\n", 0, ""},
        {"frames 2\nexpect frame == 5\n", 1, "test:2: 'expect frame == 5': frame is 2, expected == 5"},
        {"expect object.Canvas/Hidden.active == 1\n", 1, "object.Canvas/Hidden.active is 0, expected == 1"},
        {"until frame >= 100 10\n", 1, "frame is 10, expected >= 100 after 10 frames"},
        {"press Canvas/Nothing\n", 1, "no object at 'Canvas/Nothing'"},
        {"press Launcher\n", 1, "'Launcher' is not a UI object"},
        {"app quit\nframes 1\n", 1, "test:2: 'frames 1': the application has quit"},
        {"autopilot on\n", 1, "no autopilot"},
        {"frames 1\nframes x\n", 2, "test:2: malformed line 'frames x': 'x' is not a frame count"},
        {"frames\n", 2, "'frames' takes 1 argument, not 0"},
        {"jump 3\n", 2, "test:1: malformed line 'jump 3': unknown command 'jump'"},
        {"expect speed == 1\n", 2, "no query named 'speed'"},
        {"expect frame => 1\n", 2, "'=>' is not one of == != < <= > >="},
        {"prefs set k 99999999999\n", 2, "is not a 32-bit integer"},
        {"clock rewind 5\n", 2, "'rewind' is not one of set, advance"},
        {"drag 10 0\n", 2, "is not a frame count"},
    };
    for (const Case& c : cases) {
        // Each case needs frame 0 and empty streams, or the counts and messages of the previous
        // case would leak in.
        Fresh();
        EXPECT_EQ(Play(c.script), c.status) << c.script;
        // An empty expected message is found in any text, so successful cases need the stricter
        // check that follows.
        EXPECT_NE(err.str().find(c.message), std::string::npos) << c.script << "\nsaid: " << err.str();
        if (c.status == 0) {
            EXPECT_EQ(err.str(), "");
        }
    }
}

TEST_F(ScenarioDriverTest, MalformedScriptRunsNothing) {
    EXPECT_EQ(Play("frames 5\nprefs set-string\n"), 2);
    // The first line is valid, yet no frame has run: the whole script is checked before its first
    // command is carried out.
    EXPECT_EQ(app->GetRuntime().time.frameCount, 0);
}

// Two seconds are 120 frames and move the clock from 1700000000 to 1700000002; advancing by 3600
// then gives 1700003602. Deleted keys and keys that were never set both read as 0. The double
// space in the player's name must survive parsing, printing and storage.
TEST_F(ScenarioDriverTest, ClockAndPreferences) {
    const std::string script =
        "clock set 1700000000\n"
        "prefs set coins 12\n"
        "prefs set-string player Sky  Roller\n"
        "prefs set gone 1\n"
        "prefs delete gone\n"
        "expect prefs.coins == 12\n"
        "expect prefs.coins > 11.5\n"
        "expect prefs.gone == 0\n"
        "expect prefs.never == 0\n"
        "seconds 2\n"
        "expect clock == 1700000002\n"
        "clock advance 3600\n"
        "expect clock >= 1700003602\n"
        "print prefs.player\n"
        "print frame\n"
        "print timescale\n";
    ASSERT_EQ(Play(script), 0) << err.str();
    EXPECT_EQ(out.str(),
              "{\"query\":\"prefs.player\",\"value\":\"Sky  Roller\"}\n"
              "{\"query\":\"frame\",\"value\":120}\n"
              "{\"query\":\"timescale\",\"value\":1}\n");
    // The end of a script saves.
    EXPECT_EQ(StoredInt("coins"), 12);
    EXPECT_EQ(Prefs(prefsPath.string()).GetString("player"), "Sky  Roller");
    // A query cannot tell a deleted key from a stored 0, so the key itself is looked up.
    EXPECT_FALSE(Prefs(prefsPath.string()).HasKey("gone"));
}

TEST(QueryCompare, WholeNumbersCompareExactlyAndFractionsWithinAFloat) {
    using App::CompareOp;
    using App::QueryValue;
    struct Case {
        double actual;
        CompareOp op;
        double expected;
        bool holds;
    };
    for (const Case& c : {
             Case{1700003646, CompareOp::Greater, 1700003600, true},
             Case{1700003646, CompareOp::Equal, 1700003600, false},
             Case{1700000000, CompareOp::Less, 1700000001, true},
             Case{12, CompareOp::Equal, 12, true},
             Case{0.1f, CompareOp::Equal, 0.1, true},
             Case{2.0000001, CompareOp::Equal, 2, true},
             Case{2.5, CompareOp::Greater, 2.4, true},
         }) {
        EXPECT_EQ(App::Compare(QueryValue::Number(c.actual), c.op, QueryValue::Number(c.expected)), c.holds)
            << c.actual << " against " << c.expected;
    }
}

// Sixty frames take the clock one second on, and the restart keeps that time while the frame count
// returns to 0. The launch count reaches 2 only after one more frame, when the new scene's Start
// has run.
TEST_F(ScenarioDriverTest, RestartIsAColdStartOnTheSamePreferencesAndClock) {
    const std::string script =
        "clock set 1700000000\n"
        "ads skip\n"
        "frames 60\n"
        "expect prefs.launches == 1\n"
        "app restart\n"
        "expect frame == 0\n"
        "expect clock == 1700000001\n"
        "frames 1\n"
        "expect prefs.launches == 2\n";
    ASSERT_EQ(Play(script), 0) << err.str();
    EXPECT_EQ(witness.builds, 2);
    // The first scene's launcher was destroyed by the restart; the second is still alive at this
    // point.
    EXPECT_EQ(witness.destroyed, 1);
    EXPECT_EQ(app->GetRuntime().GetScene().ObjectCount(), 4u);  // one scene's worth, not two
    // The outcome chosen by the script before the restart still applies afterwards.
    EXPECT_EQ(app->GetRuntime().Find<Ads>()->Outcome(), AdOutcome::Skip);
    EXPECT_EQ(StoredInt("launches"), 2);
}

TEST_F(ScenarioDriverTest, QuitThenRestartRelaunches) {
    ASSERT_EQ(Play("frames 1\napp quit\napp restart\nframes 1\nexpect prefs.launches == 2\n"), 0)
        << err.str();
    EXPECT_FALSE(app->HasQuit());
}

TEST_F(ScenarioDriverTest, PressHitsTheButtonThroughTheUi) {
    // The second press counts only if the first one was fully released, so this also checks that
    // press leaves the pointer up.
    ASSERT_EQ(Play("frames 1\npress Canvas/Play\nexpect prefs.clicks == 1\npress Canvas/Play\n"
                   "expect prefs.clicks == 2\n"),
              0)
        << err.str();
    // Canvas (300, -500) of the 1080 x 1920 design is pixel (420, 730) of the 540 x 960 drawable.
    ASSERT_FALSE(witness.downPositions.empty());
    // From the centre at (540, 960), 300 to the right and 500 down is (840, 1460) in design units;
    // the drawable is half that size, which gives (420, 730).
    EXPECT_NEAR(witness.downPositions.front().x, 420, 0.01);
    EXPECT_NEAR(witness.downPositions.front().y, 730, 0.01);
}

TEST_F(ScenarioDriverTest, DragMovesFromTheCentreAndReleases) {
    ASSERT_EQ(Play("frames 1\ndrag 200 4\nframes 1\n"), 0) << err.str();
    // Down on one frame, four moves, then up: five frames held.
    ASSERT_EQ(witness.downPositions.size(), 5u);
    EXPECT_NEAR(witness.downPositions.front().x, 270, 0.01);
    EXPECT_NEAR(witness.downPositions.front().y, 480, 0.01);
    // The 200 design units of the drag are 100 pixels, taking x from 270 to 370.
    EXPECT_NEAR(witness.downPositions.back().x, 370, 0.01);
    EXPECT_EQ(witness.releases, 1);

    // A down and an up between two frames still arrive as a press and a release.
    witness.downPositions.clear();
    ASSERT_EQ(Play("down -540 960\nup\nframes 1\n"), 0) << err.str();
    // The count was not cleared with the positions, so 2 means one release from the drag and one
    // from this script.
    EXPECT_EQ(witness.releases, 2);
}

TEST_F(ScenarioDriverTest, SecondsAreRealSecondsWhateverTheTimeScale) {
    // At half speed, a wait measured in scaled time would take 120 frames; the expected 60 shows
    // that the scale is ignored.
    app->GetRuntime().time.timeScale = 0.5f;
    ASSERT_EQ(Play("seconds 1\nexpect frame == 60\nexpect timescale == 0.5\n"), 0) << err.str();
}

TEST_F(ScenarioDriverTest, QuotedWordsHoldBlanks) {
    const std::string script =
        "prefs set \"High Score\" 7\n"
        "prefs set-string \"time left\" \"02 : 05\"   # a comment after a quoted text\n"
        "prefs set-string said \"a \\\"quoted\\\" #word\"\n"
        "prefs set-string plain two  blanks\n"
        "expect \"prefs.High Score\" == 7\n"
        "expect \"prefs.time left\" == \"02 : 05\"\n"
        "until \"prefs.time left\" != \"02 : 06\" 5\n"
        "print \"prefs.High Score\"\n"
        "print prefs.said\n"
        "prefs delete \"High Score\"\n"
        "expect \"prefs.High Score\" == 0\n";
    ASSERT_EQ(Play(script), 0) << err.str();
    EXPECT_EQ(out.str(),
              "{\"query\":\"prefs.High Score\",\"value\":7}\n"
              "{\"query\":\"prefs.said\",\"value\":\"a \\\"quoted\\\" #word\"}\n");
    Prefs stored(prefsPath.string());
    EXPECT_EQ(stored.GetString("time left"), "02 : 05");
    EXPECT_EQ(stored.GetString("plain"), "two  blanks");
    EXPECT_FALSE(stored.HasKey("High Score"));

    // A quote left open, or text glued to a closing quote, is a malformed line.
    for (const char* bad : {"prefs set-string k \"open\n", "prefs set \"a\"b 1\n", "\"frames 1\n"}) {
        Fresh();
        EXPECT_EQ(Play(bad), 2) << bad;
        EXPECT_NE(err.str().find("quote"), std::string::npos) << err.str();
    }
}

TEST_F(ScenarioDriverTest, PrintEscapesTextThatIsNotUtf8) {
    // Cut sequences, a lone continuation byte, an overlong slash, a surrogate; then valid text.
    const std::string stored = std::string("a\xC3") + "|\x80|\xC0\xAF|\xED\xA0\x80|\xC3\xA9\xF0\x9F\x8E\xB2";
    app->GetRuntime().Find<Prefs>()->SetString("name", stored);
    ASSERT_EQ(Play("print prefs.name\n"), 0) << err.str();
    EXPECT_EQ(out.str(),
              "{\"query\":\"prefs.name\",\"value\":\"a\\\\xC3|\\\\x80|\\\\xC0\\\\xAF|\\\\xED\\\\xA0\\\\x80|"
              "\xC3\xA9\xF0\x9F\x8E\xB2\"}\n");
}

TEST_F(ScenarioDriverTest, ALineTooLongIsRefusedByNumberNotEchoed) {
    const std::string longLine = "prefs set-string k " + std::string(70 * 1024, 'x') + "\n";
    EXPECT_EQ(Play("frames 1\n" + longLine + "frames 1\n"), 2);
    EXPECT_NE(err.str().find("test:2: a line longer than 65536 bytes is refused"), std::string::npos);
    EXPECT_LT(err.str().size(), 200u);
    EXPECT_EQ(app->GetRuntime().time.frameCount, 0);
    // Just under the bound is an ordinary line.
    Fresh();
    EXPECT_EQ(Play("prefs set-string k " + std::string(60 * 1024, 'y') + "\n"), 0)
        << err.str().substr(0, 200);
}

TEST_F(ScenarioDriverTest, ClockAndStoreChangeWhileTheGameIsClosed) {
    const std::string script =
        "clock set 1700000000\n"
        "frames 1\n"
        "app quit\n"
        "clock advance 86400\n"
        "prefs set launches 10\n"
        "prefs set-string note closed\n"
        "app restart\n"
        "frames 1\n"
        "expect prefs.launches == 11\n"
        "expect clock >= 1700086400\n"
        "expect prefs.note == closed\n";
    ASSERT_EQ(Play(script), 0) << err.str();
    // Anything else still waits for the restart.
    Fresh();
    EXPECT_EQ(Play("app quit\nexpect frame == 0\n"), 1);
    EXPECT_NE(err.str().find("only 'app restart', 'clock' and 'prefs' can follow"), std::string::npos);
}

TEST_F(ScenarioDriverTest, TheClockStaysInItsRange) {
    struct Case {
        const char* script;
        int status;
    };
    const Case cases[] = {
        {"clock set -1\n", 2},
        {"clock set 253402300800\n", 2},
        {"clock set inf\n", 2},
        {"clock set nan\n", 2},
        {"clock set 253402300799\nexpect clock == 253402300799\n", 0},
        {"clock set 4102444800\nexpect clock == 4102444800\n", 0},  // 2100: past 2038 is fine
        {"clock set 10\nclock advance -11\n", 1},
        {"clock set 253402300000\nclock advance 800\n", 1},
    };
    for (const Case& c : cases) {
        Fresh();
        EXPECT_EQ(Play(c.script), c.status) << c.script << err.str();
    }
}
