// The power-ups on the ball: durations by upgrade level, each kind's effect and its end on real
// time, overlapping pickups, the bar that drains with the effect, pause and resume, the end at
// a loss, and the 10-second placement window on game time.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/nodes/Node_Pause.h"
#include "game/world/Magnet.h"
#include "game/world/PowerupTimers.h"
#include "tests/game/PiecesFixture.h"

namespace WorldTest {
namespace {
using Kind = Files::App::Entries::PowerupTimers::Kind;
using Files::App::Entries::PowerupTimers;

class PowerupTest : public PiecesFixture {
  protected:
    Engine::Slider* bar = nullptr;
    Engine::UiImage* picture = nullptr;
    Engine::Sprite sprites[4];
    Engine::GameObject* collected = nullptr;
    Engine::SphereCollider* zone = nullptr;

    PowerupTest() {
        Engine::GameObject* o = scene.CreateObject<Engine::RectTransform>("PowerBar");
        Engine::GameObject* badge = scene.CreateObject<Engine::RectTransform>("Badge", o);
        picture = scene.CreateObject<Engine::RectTransform>("Icon", badge)->AddComponent<Engine::UiImage>();
        bar = o->AddComponent<Engine::Slider>();
        ball->powerSlider = bar;
        for (Engine::Sprite& s : sprites) ball->PowerSprites.push_back(&s);
        ball->PowerAnim = scene.CreateObject("PowerAnim");
        ball->PowerAnim->SetActive(false);
        ball->powername = scene.CreateObject<Engine::RectTransform>("Title")->AddComponent<Engine::Text>();
        collected = scene.CreateObject("PowerUp");
        zone = collected->AddComponent<Engine::SphereCollider>();
        zone->isTrigger = true;
        scene.FlushAwake();
        ball->Create(true);
        controller->state = State::GAME;
    }

    void PickUp(Kind kind) {
        collected->SetActive(true);
        switch (kind) {
            case Kind::ENERGYDRINK:
                ball->OnZoneEnterWithEnergyDrink(*zone);
                break;
            case Kind::MULTIPLIER:
                ball->OnZoneEnterWithMultiplier(*zone);
                break;
            case Kind::MAGNET:
                ball->OnZoneEnterWithMagnet(*zone);
                break;
            case Kind::SLOWMO:
                ball->OnZoneEnterWithSlowMo(*zone);
                break;
            case Kind::NONE:
                break;
        }
    }

    // Whether the kind's effect is on right now.
    bool EffectOn(Kind kind) const {
        switch (kind) {
            case Kind::ENERGYDRINK:
                return Files::Storage::GetInt("scoremultiplier") == 10;
            case Kind::MULTIPLIER:
                return ball->coinvalue == 2;
            case Kind::MAGNET:
                return ball->MagnetOn();
            case Kind::SLOWMO:
                return runtime.time.timeScale == 0.5f;
            case Kind::NONE:
                break;
        }
        return false;
    }
    bool BarShown() const { return bar->gameObject->ActiveSelf(); }
};

TEST(PowerupDurationTest, DurationsGrowWithTheUpgradeLevel) {
    struct Case {
        Kind kind;
        int level;
        float seconds;
    };
    for (const Case& c :
         {Case{Kind::ENERGYDRINK, 0, 2}, Case{Kind::ENERGYDRINK, 2, 6}, Case{Kind::ENERGYDRINK, 6, 14},
          Case{Kind::MULTIPLIER, 0, 4}, Case{Kind::MULTIPLIER, 2, 12}, Case{Kind::MULTIPLIER, 6, 28},
          Case{Kind::MAGNET, 0, 10}, Case{Kind::MAGNET, 2, 20}, Case{Kind::MAGNET, 6, 40},
          Case{Kind::SLOWMO, 0, 5}, Case{Kind::SLOWMO, 2, 15}, Case{Kind::SLOWMO, 6, 35}}) {
        SCOPED_TRACE(testing::Message() << PowerupTimers::Name(c.kind) << " level " << c.level);
        EXPECT_FLOAT_EQ(PowerupTimers::Duration(c.kind, c.level), c.seconds);
    }
}

TEST_F(PowerupTest, ADamagedUpgradeLevelIsHeldToItsRange) {
    struct Case {
        int stored;
        int read;
    };
    for (const Case& c : {Case{99, 6}, Case{-4, 0}, Case{3, 3}}) {
        Files::Storage::SetInt("power2", c.stored);
        EXPECT_EQ(PowerupTimers::Level(Kind::MAGNET), c.read) << c.stored;
    }
    Files::Storage::SetInt("power2", 2);
    PickUp(Kind::MAGNET);
    EXPECT_FLOAT_EQ(bar->MaxValue(), 20.0f) << "a level-2 magnet's bar starts at 20";
    EXPECT_FLOAT_EQ(bar->Value(), 20.0f);
}

TEST_F(PowerupTest, EachKindRunsItsEffectForItsRealTimeAndThenEndsIt) {
    struct Case {
        Kind kind;
        double seconds;
        int picture;
        const char* title;
    };
    for (const Case& c :
         {Case{Kind::ENERGYDRINK, 2, 0, "ENERGYDRINK POWER"}, Case{Kind::MULTIPLIER, 4, 1, "GEM X2 POWER"},
          Case{Kind::MAGNET, 10, 2, "MAGNET POWER"}, Case{Kind::SLOWMO, 5, 3, "SLOW-MO POWER"}}) {
        SCOPED_TRACE(PowerupTimers::Name(c.kind));
        PickUp(c.kind);
        EXPECT_TRUE(EffectOn(c.kind));
        EXPECT_FALSE(collected->ActiveSelf()) << "the power-up leaves the plate";
        EXPECT_TRUE(ball->PowerAnim->ActiveSelf());
        EXPECT_EQ(ball->powername->text, c.title);
        EXPECT_EQ(picture->sprite, &sprites[c.picture]);
        EXPECT_TRUE(BarShown());
        EXPECT_FLOAT_EQ(bar->MaxValue(), static_cast<float>(c.seconds));

        // Real seconds: slow motion does not stretch its own time.
        Seconds(c.seconds - 0.1);
        EXPECT_TRUE(EffectOn(c.kind));
        EXPECT_NEAR(bar->Value(), 0.1f, 0.02f) << "the bar drains with real time";
        Seconds(0.15);
        EXPECT_FALSE(EffectOn(c.kind));
        EXPECT_FALSE(BarShown()) << "the bar empties when the effect ends";
        EXPECT_EQ(ball->powerups.Active(), Kind::NONE);
        EXPECT_EQ(runtime.time.timeScale, 1.0f);
        EXPECT_EQ(ball->coinvalue, 1);
        EXPECT_EQ(Files::Storage::GetInt("scoremultiplier"), 1);
    }
}

TEST_F(PowerupTest, ASecondPickupOfTheSameKindRunsItsWholeTime) {
    PickUp(Kind::MULTIPLIER);
    Seconds(3);
    PickUp(Kind::MULTIPLIER);
    EXPECT_FLOAT_EQ(bar->Value(), 4.0f);
    // The first pickup's time is up at 4 s; it must not end the second one, whose bar still runs.
    Seconds(3.5);
    EXPECT_EQ(ball->coinvalue, 2);
    EXPECT_TRUE(BarShown());
    EXPECT_NEAR(bar->Value(), 0.5f, 0.02f);
    Seconds(0.6);
    EXPECT_EQ(ball->coinvalue, 1);
    EXPECT_FALSE(BarShown());
}

TEST_F(PowerupTest, APickupOfAnotherKindEndsTheRunningEffectAtOnce) {
    PickUp(Kind::ENERGYDRINK);
    Seconds(1);
    PickUp(Kind::SLOWMO);
    EXPECT_EQ(Files::Storage::GetInt("scoremultiplier"), 1);
    EXPECT_EQ(runtime.time.timeScale, 0.5f);
    EXPECT_EQ(picture->sprite, &sprites[3]);
    // The energy drink's time running out later leaves the slow motion alone.
    Seconds(2);
    EXPECT_EQ(runtime.time.timeScale, 0.5f);
    EXPECT_EQ(ball->powerups.Active(), Kind::SLOWMO);
    Seconds(3.1);
    EXPECT_EQ(runtime.time.timeScale, 1.0f);
}

TEST_F(PowerupTest, APauseFreezesTheTimerAndResumingSlowsTheWorldAgain) {
    PickUp(Kind::SLOWMO);
    Seconds(2);
    const float left = bar->Value();
    controller->Pause();
    Files::Node_Pause::Pause(ball);
    EXPECT_EQ(runtime.time.timeScale, 1.0f) << "the pause runs at full speed";
    Seconds(10);
    EXPECT_FLOAT_EQ(bar->Value(), left);
    EXPECT_EQ(ball->powerups.Active(), Kind::SLOWMO);

    Files::Node_Pause::Resume(ball);
    controller->Resume();
    Frame();
    EXPECT_EQ(runtime.time.timeScale, 0.5f);
    Seconds(2.9);
    EXPECT_EQ(ball->powerups.Active(), Kind::SLOWMO);
    Seconds(0.2);
    EXPECT_EQ(ball->powerups.Active(), Kind::NONE);
    EXPECT_EQ(runtime.time.timeScale, 1.0f);
}

TEST_F(PowerupTest, ALossOrANewBallEndsTheRunningPowerup) {
    for (bool loss : {true, false}) {
        SCOPED_TRACE(loss ? "loss" : "new ball");
        PickUp(Kind::MAGNET);
        if (loss) {
            ball->OnLose();
        } else {
            ball->Destroy(true);
            ball->Create(true);
        }
        EXPECT_FALSE(ball->MagnetOn());
        EXPECT_FALSE(BarShown());
        EXPECT_EQ(ball->powerups.Active(), Kind::NONE);
        ball->Destroy(true);
        ball->Create(true);
    }
}

TEST_F(PowerupTest, TheMagnetPullsTheGemsInItsZoneToTheBall) {
    // The models' zones as the scene has them: a wide sphere with the magnet behaviour.
    for (Engine::GameObject* model : ball->RunCharacter) {
        auto* field = model->GetComponent<Engine::SphereCollider>();
        field->radius = 6.0f;
        field->SetEnabled(false);
        model->AddComponent<Files::App::Entries::Magnet>();
    }
    scene.FlushAwake();
    const Engine::Vec3 home = ball->GetTransform()->Position();
    auto gemAt = [&](float x) {
        auto* gem = static_cast<Files::App::Entries::Coin*>(elements->coin->Create());
        gem->GetTransform()->SetPosition(home + Engine::Vec3(x, 0.5f, 3.0f));
        return gem;
    };

    // Off: a gem beside the ball stays where it lies.
    Files::App::Entries::Coin* lying = gemAt(4.0f);
    const int balance = counter->values.currency;
    Frames(30);
    EXPECT_FALSE(lying->magnateactivated);
    EXPECT_TRUE(lying->states.create);
    EXPECT_EQ(counter->values.currency, balance);
    lying->Destroy(true);

    // On: the same gem is caught, flies in and pays; one outside the zone is left alone.
    PickUp(Kind::MAGNET);
    Frames(2);
    Files::App::Entries::Coin* caught = gemAt(4.0f);
    Files::App::Entries::Coin* far = gemAt(9.0f);
    Frames(30);
    EXPECT_FALSE(caught->states.create) << "the caught gem reached the ball";
    EXPECT_EQ(counter->values.currency, balance + 1);
    EXPECT_FALSE(far->magnateactivated);
    EXPECT_TRUE(far->states.create);
}

TEST_F(PowerupTest, AtMostOnePowerupIsPlacedInTenSecondsOfGameTime) {
    // The window opened at start-up closes at 10 s; one opened at 5 s must still hold then.
    Seconds(5);
    controller->SpawnPowerup();
    Seconds(6);
    EXPECT_TRUE(controller->spawn) << "an older window's routine must not close a newer one";
    Seconds(4.1);
    EXPECT_FALSE(controller->spawn);

    // Slow motion stretches the window: 10 real seconds are 5 of game time.
    controller->SpawnPowerup();
    runtime.time.timeScale = 0.5f;
    Seconds(10);
    EXPECT_TRUE(controller->spawn);
    Seconds(10.1);
    EXPECT_FALSE(controller->spawn);
}
}  // namespace
}  // namespace WorldTest
