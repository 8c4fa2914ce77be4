// The splash's first frame waits only for the art it shows: the store's pictures, the presents
// and the music come on the frame after it, and a game scene built before then makes them
// itself, so nothing of them is ever missing where it is used.
#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/HeadlessApp.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace {
bool HasLaterArt(Engine::Resources& res) {
    return res.Has<Engine::Texture>("Balls/0") && res.Has<Engine::Texture>("Plates/0") &&
           res.Has<Engine::Texture>("present.1") && res.Has<Engine::AudioClip>("Sounds/music.menu") &&
           res.Has<Engine::AudioClip>("Sounds/music.game");
}

TEST(SplashArt, TheStorePicturesAndTheMusicComeAfterTheFirstFrame) {
    Engine::SetLogEnabled(false);
    for (const bool leaveAtOnce : {false, true}) {
        SCOPED_TRACE(leaveAtOnce ? "the game scene loaded right after the first frame" : "the splash");
        Engine::HeadlessApp app;
        Engine::PlatformOptions options;
        options.seed = 7;
        ASSERT_TRUE(app.Start(options, [](Engine::Runtime& rt) { Content::BuildScenes(rt); }));
        Engine::Runtime& rt = app.GetRuntime();
        Engine::Resources& res = *rt.Find<Engine::Resources>();
        app.RunFrame();
        EXPECT_TRUE(res.Has<Engine::Mesh>("Meshes/Plate"));
        EXPECT_TRUE(res.Has<Engine::AudioClip>("Sounds/click"));
        EXPECT_FALSE(res.Has<Engine::Texture>("Balls/0"));
        EXPECT_FALSE(res.Has<Engine::AudioClip>("Sounds/music.menu"));
        if (leaveAtOnce) {
            ASSERT_TRUE(rt.Find<Engine::SceneManager>()->LoadNow(rt, 1));
        }
        app.RunFrame();
        EXPECT_TRUE(HasLaterArt(res));
    }
}
}  // namespace
