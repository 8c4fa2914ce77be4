// Both backends end to end: the headless app's restart and stand-in video panel, and the
// window app fed with SDL events under SDL's offscreen video driver.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/AdVideoPanel.h"
#include "engine/platform/HeadlessApp.h"
#include "engine/platform/WindowApp.h"
#include "engine/render/Renderer.h"
#include "engine/services/Ads.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"

using namespace Engine;

namespace {
// Lives in the fixture while each app is a local of its test body, so the app is destroyed first
// and a listener's pointer here stays valid through the app's teardown.
struct Events {
    std::vector<std::string> hooks;
};

struct Listener : Behaviour {
    Events* events = nullptr;
    void OnApplicationPause(bool paused) override { events->hooks.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { events->hooks.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { events->hooks.push_back("quit"); }
};

// The builder keeps a reference, not a copy, so the Events must outlive the app it is handed to.
// The hooks use the pointer without a null check, so it is set as soon as the component exists,
// before any application event can arrive.
SceneBuilder ListenerScene(Events& events) {
    return [&events](Runtime& rt) {
        rt.GetScene().CreateObject("Listener")->AddComponent<Listener>()->events = &events;
    };
}

struct AppsTest : ::testing::Test {
    Events events;
    void SetUp() override { SetLogEnabled(false); }
    void TearDown() override { SetLogEnabled(true); }
};
}  // namespace

TEST_F(AppsTest, VideoPanelCompletesInRealTimeOrIsSkippedThroughItsButton) {
    HeadlessApp app;
    ASSERT_TRUE(app.Start(PlatformOptions{}, ListenerScene(events)));
    Runtime& rt = app.GetRuntime();
    Ads* ads = rt.Find<Ads>();
    ads->Initialize("test");
    ads->presenter = [&rt](const std::string& placement, Ads::Callback done) {
        AdVideoPanel::Show(rt.GetScene(), placement, std::move(done), 1.0f);
    };

    // An empty optional means no result has been reported yet, which a plain AdResult could not
    // tell apart from a real outcome.
    std::optional<AdResult> result;
    ads->Show("rewarded", [&result](AdResult r) { result = r; });
    ASSERT_NE(rt.GetScene().Find("AdVideo"), nullptr);
    // The player sees a title, a countdown and a skip button, not the placement's identifier.
    std::vector<Text*> texts;
    rt.GetScene().Find("AdVideo")->GetComponentsInChildren(texts);
    EXPECT_GE(texts.size(), 3u);
    for (const Text* text : texts) EXPECT_EQ(text->text.find("rewarded"), std::string::npos) << text->text;
    // Slow motion does not stretch a video: it counts real seconds.
    rt.time.timeScale = 0.25f;
    // At sixty frames a second, 55 frames are about 0.92 s, just short of the one-second video,
    // and the 10 after them bring it to about 1.08 s. Counted in scaled time, all 65 would come to
    // only 0.27 s and the video would still be running.
    for (int i = 0; i < 55; ++i) app.RunFrame();
    EXPECT_FALSE(result.has_value());
    for (int i = 0; i < 10; ++i) app.RunFrame();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, AdResult::Completed);
    EXPECT_EQ(rt.GetScene().Find("AdVideo"), nullptr);
    EXPECT_FALSE(ads->IsShowing());

    // Cleared so that the first video's Completed cannot satisfy the check on the second one.
    result.reset();
    ads->Show("rewarded", [&result](AdResult r) { result = r; });
    app.RunFrame();
    // The skip button sits below the centre of the design; tap it like a player.
    const Vec2 drawable = app.Loop().DrawableSize(rt);
    // Going from canvas units to pixels keeps the tap on the button whatever size the drawable
    // has.
    const Vec2 skip = UiEventSystem::CanvasToPixels({0, -560}, drawable);
    // Press and release are both set before the next frame, so a tap shorter than a frame must
    // still count. Three frames are about 0.05 s, far from the video's end, so only the button can
    // have closed it.
    rt.Find<Input>()->SetPointer(skip, true);
    rt.Find<Input>()->SetPointer(skip, false);
    for (int i = 0; i < 3; ++i) app.RunFrame();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, AdResult::Skipped);
}

TEST_F(AppsTest, PanelTornDownWithTheSceneReportsAFailure) {
    HeadlessApp app;
    ASSERT_TRUE(app.Start(PlatformOptions{}, ListenerScene(events)));
    std::optional<AdResult> result;
    // No frame runs between showing the panel and the restart, so it can neither finish nor be
    // skipped. The result has to come from the teardown, because whoever asked for the ad still
    // needs an answer.
    AdVideoPanel::Show(app.GetRuntime().GetScene(), "rewarded", [&result](AdResult r) { result = r; });
    app.Restart();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, AdResult::Failed);
    // The runtime is asked for again after Restart instead of being held across it.
    EXPECT_EQ(app.GetRuntime().GetScene().Find("AdVideo"), nullptr);
}

TEST_F(AppsTest, WindowTurnsSdlEventsIntoPointerKeysAndApplicationHooks) {
    // SDL's offscreen driver gives a real GL window without a display.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The driver must be in the environment before Start opens the window. The 0 passed above
    // leaves a driver that is already set there alone.
    WindowApp app;
    PlatformOptions options;
    // Ten is more than the five RunFrame calls below, so the false from the last one comes from
    // the quit event and not from the frame limit. A rate of 0 leaves the frames unpaced.
    options.frames = 10;
    options.fps = 0;
    ASSERT_TRUE(app.Start(options, ListenerScene(events)))
        << "no window: these tests need Mesa and SDL's offscreen driver";
    Runtime& rt = app.GetRuntime();
    Input* input = rt.Find<Input>();
    // The window is found through the current GL context, so this has to follow Start.
    const Uint32 windowId = SDL_GetWindowID(SDL_GL_GetCurrentWindow());

    // SDL copies the event into its queue, so a local is enough. It returns 0 for an event dropped
    // by a filter, which is why exactly 1 is expected.
    auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); };
    auto windowEvent = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = windowId;
        e.window.event = what;
        push(e);
    };

    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.windowID = windowId;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 200;
    push(down);
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    push(escape);
    ASSERT_TRUE(app.RunFrame());
    EXPECT_TRUE(input->PointerPressed());
    EXPECT_TRUE(input->BackPressed());
    int windowW = 0, drawableW = 0, h = 0;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &windowW, &h);
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &drawableW, &h);
    // SDL reports the mouse in window units while Input holds drawable pixels. On a display with
    // two pixels per unit, x = 100 becomes 200.
    EXPECT_FLOAT_EQ(input->PointerPosition().x,
                    100.0f * static_cast<float>(drawableW) / static_cast<float>(windowW));

    // Focus loss and minimising are one pause; getting both back is one resume.
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(app.RunFrame());
    const std::int64_t framesBefore = rt.time.frameCount;
    ASSERT_TRUE(app.RunFrame());  // minimised: a --frames run still steps so it ends on time
    EXPECT_EQ(rt.time.frameCount, framesBefore + 1);
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(app.RunFrame());
    // The list holds everything since Start, so a stray hook at startup would fail here too.
    // Minimising after the blur adds no second pause, and focus is reported before the resume.
    EXPECT_EQ(events.hooks, (std::vector<std::string>{"blur", "pause", "focus", "resume"}));

    // The process id keeps test processes running side by side off each other's file, and the
    // removal stops an old picture from passing for a new one.
    const auto shot =
        std::filesystem::path(::testing::TempDir()) / ("window-shot-" + std::to_string(::getpid()) + ".png");
    std::filesystem::remove(shot);
    ASSERT_TRUE(app.Screenshot(shot.string()));
    // A PNG of the drawable's size: the width and height are the IHDR's first two fields.
    std::ifstream png(shot, std::ios::binary);
    // Eight signature bytes, then the chunk's length and type in eight more, put the width at 16
    // and the height at 20. The zeroed buffer makes an empty or missing file fail the 'P' check.
    unsigned char head[24] = {};
    png.read(reinterpret_cast<char*>(head), sizeof head);
    EXPECT_EQ(head[1], 'P');
    // PNG stores integers with the high byte first: bytes 0, 0, 2, 28 give 2 * 256 + 28 = 540.
    const auto be32 = [&](int at) {
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    EXPECT_EQ(be32(16), rt.Find<Renderer>()->Width());
    EXPECT_EQ(be32(20), rt.Find<Renderer>()->Height());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(app.RunFrame());
    EXPECT_TRUE(app.HasQuit());
    EXPECT_EQ(events.hooks.back(), "quit");
}

TEST(WindowPace, TheCommandLineRateWinsElseTheGamesRequestElseSixty) {
    struct Case {
        int commandLine, requested, paced;
    };
    // -1 stands for "not given". A 0 differs by source: on the command line it wins and is
    // returned as 0, while a game's request of 0 falls back to 60.
    for (const Case& c : {Case{-1, -1, 60}, Case{-1, 30, 30}, Case{-1, 0, 60}, Case{0, 30, 0},
                          Case{90, 30, 90}, Case{60, -1, 60}}) {
        SCOPED_TRACE(testing::Message() << c.commandLine << " " << c.requested);
        EXPECT_EQ(WindowApp::ResolveFrameRate(c.commandLine, c.requested), c.paced);
    }
}
