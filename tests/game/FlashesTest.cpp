// The REDUCE FLASHES choice: off, a flash jumps to its colour and eases back; on, it only
// drifts a little of the way towards it and back, never reaching it.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/Storage.h"
#include "framework/nodes/Node_Color.h"
#include "game/PlayerSettings.h"
#include "tests/game/ControllerFixture.h"

namespace GameTest {
namespace {
using Files::App::PlayerSettings;

class FlashesTest : public ControllerFixture {
  protected:
    void SetUp() override {
        Build();
        StartUp();
    }
};

TEST_F(FlashesTest, ReducedFlashesDriftALittleInsteadOfJumping) {
    const Engine::Color rest(0.2f, 0.2f, 0.2f, 1), flash(1, 0.5f, 0, 1);
    struct Case {
        bool reduce;
        float firstRed;  // the camera's red on the frame of the flash
        float mostRed;   // the reddest it gets
    } cases[] = {{false, 1.0f, 1.0f}, {true, 0.2f, 0.2f + 0.8f * 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reduce ? "reduced" : "plain");
        PlayerSettings::SetReduceFlashes(c.reduce);
        EXPECT_EQ(PlayerSettings::ReduceFlashes(), c.reduce);
        camera->StopTweens(true);
        Files::Node_Color::SetColor(camera, rest);
        PlayerSettings::Flash(camera, flash, rest, 0.1);
        EXPECT_NEAR(Files::Node_Color::GetColor(camera).r, c.firstRed, 1e-4);
        float most = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Frame();
            most = std::max(most, Files::Node_Color::GetColor(camera).r);
        }
        EXPECT_LE(most, c.mostRed + 1e-3f);
        EXPECT_NEAR(Files::Node_Color::GetColor(camera).r, rest.r, 1e-3) << "back at rest after a second";
        const Engine::Color start = PlayerSettings::FlashColor(Engine::Color::White(), rest);
        EXPECT_NEAR(start.g, c.reduce ? 0.2f + 0.8f * 0.3f : 1.0f, 1e-4);
    }
}

TEST_F(FlashesTest, TheStoredChoicesReadWithinTheirRange) {
    EXPECT_TRUE(PlayerSettings::Vibration()) << "vibration is on until turned off";
    EXPECT_FALSE(PlayerSettings::ReduceFlashes()) << "flashes are plain until asked otherwise";
    // A damaged store reads as the defaults.
    Files::Storage::SetInt(PlayerSettings::kVibration, 7);
    Files::Storage::SetInt(PlayerSettings::kFlashes, -3);
    EXPECT_TRUE(PlayerSettings::Vibration());
    EXPECT_FALSE(PlayerSettings::ReduceFlashes());
    PlayerSettings::SetVibration(false);
    EXPECT_EQ(Files::Storage::GetInt(PlayerSettings::kVibration), 1);
    EXPECT_FALSE(PlayerSettings::Vibration());
}
}  // namespace
}  // namespace GameTest
