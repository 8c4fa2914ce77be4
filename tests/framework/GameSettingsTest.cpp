// The settings object: what it asks of the application at creation, the storage wipe, and the
// identifiers and store link read through its static accessors.
#include <gtest/gtest.h>

#include <memory>

#include "engine/services/Application.h"
#include "framework/GameSettings.h"
#include "framework/Storage.h"
#include "tests/framework/FrameworkFixture.h"

namespace FrameworkTest {
namespace {
using Files::GameSettings;

// Drives the settings component through a live scene. An Application is provided to the runtime
// first, because the settings pass their requests on to it. Make then adds the component to the
// current scene, fills in its fields and flushes awake, so the tests can read the outcome through
// the static accessors straight away. The static instance is shared by the whole program, so
// TearDown resets the scene and checks that the pointer went with it.
class Settings : public Fixture {
  protected:
    Engine::Application* application = runtime.Provide(std::make_unique<Engine::Application>());

    GameSettings* Make(bool disableStorage = false, bool disableMultitouch = false) {
        // The fixture's `scene` is the first scene only; these tests start new ones.
        Engine::Scene& current = runtime.GetScene();
        auto* settings = current.CreateObject("settings")->AddComponent<GameSettings>();
        // The fields are filled in between AddComponent and FlushAwake, so that waking already
        // sees them; set later, the storage and multitouch switches would come too late.
        settings->disableStorage = disableStorage;
        settings->disableMultitouch = disableMultitouch;
        settings->applicationIDAndroid = "android-id";
        settings->applicationIDApple = "apple-id";
        settings->designResolutionWidth = 720;
        current.FlushAwake();
        return settings;
    }
    void TearDown() override {
        runtime.ResetScene();
        EXPECT_EQ(GameSettings::instance, nullptr) << "the instance outlived its scene";
    }
};

TEST_F(Settings, BecomesTheInstanceAndAsksForSixtyFramesASecond) {
    EXPECT_EQ(GameSettings::GetApplication().targetFrameRate, -1);  // nothing asked yet
    GameSettings* settings = Make();
    EXPECT_EQ(GameSettings::instance, settings);
    EXPECT_EQ(GameSettings::GetApplication().targetFrameRate, 60);
    EXPECT_EQ(application->RequestedFrameRate(), 60) << "the window reads the request here";
    EXPECT_TRUE(GameSettings::GetApplication().multiTouchEnabled);
    EXPECT_FLOAT_EQ(GameSettings::GetDesignResolutionWidth(), 720);
    // Make sets only the width, so 1920 is the component's own default height.
    EXPECT_FLOAT_EQ(GameSettings::GetDesignResolutionHeight(), 1920);
    EXPECT_EQ(GameSettings::GetApplicationID(), "android-id");
    EXPECT_FALSE(GameSettings::IsApplicationLogsDisabled());
}

TEST_F(Settings, TheStoreLinkIsThePrefixFollowedByTheInstalledPackage) {
    application->SetIdentifier("com.example.roll");
    GameSettings* settings = Make();
    EXPECT_EQ(GameSettings::GetApplicationBundle(), "com.example.roll");
    EXPECT_EQ(GameSettings::GetStoreLink(), "https://play.google.com/store/apps/details?id=com.example.roll");
    // The link is put together on each call, so a prefix changed after creation shows in the next
    // read.
    settings->storeLinkPrefix = "https://store.example/app/";
    EXPECT_EQ(GameSettings::GetStoreLink(), "https://store.example/app/com.example.roll");
}

TEST_F(Settings, DisabledStorageStartsEveryRunFromAnEmptyStore) {
    Files::Storage::SetInt("values.currency", 500);
    Files::Storage::Save();
    Make(false);
    EXPECT_EQ(Files::Storage::GetInt("values.currency"), 500);
    // Ends the first run, so the second Make wakes a new settings object against the same store.
    runtime.ResetScene();

    Make(true, true);
    EXPECT_FALSE(prefs->HasKey("values.currency"));
    EXPECT_FALSE(GameSettings::GetApplication().multiTouchEnabled);
}
}  // namespace
}  // namespace FrameworkTest
