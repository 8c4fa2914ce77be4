// The settings screen: its switches with and without animation, the stored settings it shows,
// music off reaching every listed source, the one-time social reward, and the close that goes
// back to the menu by the way of the screen that opened it.
#include <gtest/gtest.h>

#include "content/screens/RewardLayouts.h"
#include "engine/audio/AudioSource.h"
#include "engine/services/Links.h"
#include "framework/Storage.h"
#include "framework/audio/Music.h"
#include "framework/audio/Sound.h"
#include "framework/entities/Text.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Position.h"
#include "game/PlayerSettings.h"
#include "game/rewards/CurrencyPromotion.h"
#include "game/screens/More.h"
#include "game/screens/Rent.h"
#include "game/screens/Social.h"
#include "game/screens/Switch.h"
#include "game/world/ComponentElements.h"
#include "tests/game/MenuLoopFixture.h"

namespace GameTest {
namespace {
using Files::App::Misc::Buttons::Social;
using Files::App::Misc::Buttons::Switch;
using SwitchState = Switch::State;

// Works the settings screen through its buttons and compares three things: what the switches show,
// what is stored, and which state the controller ends in. A click flips a switch first, its
// handler then stores the new position, and the screen reads the stored values back the next time
// it comes up. Social buttons store their key at the press and pay afterwards, which is why those
// tests wait before reading the balance. OpenFromMenu has to run before a button is pressed, since
// buttons answer only after the entrance. Colours count as equal within a thousandth per channel,
// alpha left out.
bool Same(const Engine::Color& a, const Engine::Color& b) {
    return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
}

class SettingsTest : public MenuLoopFixture {
  protected:
    Files::App::Screens::More* more = nullptr;

    void SetUp() override {
        // The switches are read once per start; each test is a fresh start.
        Files::Audio::Sound::ResetState();
        Files::Audio::Music::ResetState();
        // Building comes after both resets, so the switches are read from this test's own
        // preferences.
        BuildLoop();
        more = controller->screens.more;
        ASSERT_NE(more, nullptr);
    }
    void TearDown() override {
        // The scene goes down first; the audio state is cleared afterwards so that nothing set
        // here reaches a later test in the same process.
        MenuLoopFixture::TearDown();
        Files::Audio::Sound::ResetState();
        Files::Audio::Music::ResetState();
    }

    // From the menu, as the player gets there: the menu's hide, then the screen's entrance,
    // after which its buttons answer.
    void OpenFromMenu() {
        Press(menu->buttons.more);
        Seconds(1.4f);
        // A failed ASSERT leaves this helper only; the calling test carries on after it.
        ASSERT_EQ(controller->state, State::MORE);
        ASSERT_TRUE(more->states.create);
    }

    // The knob is a separate element that moves, while the colour sits on the switch itself, so
    // the two helpers read different nodes.
    static float KnobX(Switch* s) { return Files::Node_Position::GetPositionX(s->element); }
    static Engine::Color Colour(Switch* s) { return Files::Node_Color::GetColor(s); }
};

TEST_F(SettingsTest, ASwitchMovesItsKnobColourAndLabelsAtOnceOrOverATenthOfASecond) {
    OpenFromMenu();
    Switch* s = more->buttons.vibration;
    // Both directions, first at once and then animated. Each row sets its own starting position,
    // so it does not depend on where the previous row ended.
    struct Case {
        SwitchState from, to;
        bool animation;
    } cases[] = {{SwitchState::DISABLE, SwitchState::ENABLE, false},
                 {SwitchState::ENABLE, SwitchState::DISABLE, false},
                 {SwitchState::DISABLE, SwitchState::ENABLE, true},
                 {SwitchState::ENABLE, SwitchState::DISABLE, true}};
    for (const Case& c : cases) {
        s->ChangeState(c.from, false);
        // Lets the starting position settle, so that the animated rows really have a distance to
        // travel.
        Frames(2);
        s->ChangeState(c.to, c.animation);
        const bool on = c.to == SwitchState::ENABLE;
        const float x = on ? Switch::kEnabledX : Switch::kDisabledX;
        const Engine::Color colour = on ? Switch::kEnabledColor : Switch::kDisabledColor;
        if (c.animation) {
            // Read before a frame has passed; an animated change that jumped would already be at
            // x. The wait that follows is twice the length of the animation.
            EXPECT_NE(KnobX(s), x) << "an animated switch starts from where it was";
            Seconds(0.2f);
        }
        EXPECT_EQ(s->state, c.to);
        // Compared to within float rounding, so an animation has to land on the end value and not
        // merely near it.
        EXPECT_FLOAT_EQ(KnobX(s), x);
        EXPECT_TRUE(Same(Colour(s), colour));
        EXPECT_EQ(s->text1->states.create, on) << "\"ON\" shows only while on";
        EXPECT_EQ(s->text2->states.create, !on) << "\"OFF\" shows only while off";
        // Only the label that should be visible is checked for full opacity; the other one is
        // already known to be gone.
        EXPECT_FLOAT_EQ(Files::Node_Color::GetFade(on ? s->text1 : s->text2), 1.0f);
    }
}

TEST_F(SettingsTest, AClickFlipsTheSwitchBeforeItsHandlerAndASwitchInNoneStaysPut) {
    OpenFromMenu();
    Switch* s = more->buttons.vibration;
    ASSERT_EQ(s->state, SwitchState::ENABLE) << "vibration is on until the player turns it off";
    Press(s);
    EXPECT_EQ(s->state, SwitchState::DISABLE);
    // If the handler ran before the flip, it would store the old position and the setting would
    // lag one click behind the switch.
    EXPECT_FALSE(Files::App::PlayerSettings::Vibration()) << "the handler read the new position";
    Press(s);
    EXPECT_TRUE(Files::App::PlayerSettings::Vibration());

    int clicks = 0;
    // Added beside the screen's own handler, to count clicks independently of what the switch does
    // with them.
    s->pointerClick.Subscribe([&] { ++clicks; });
    // Set on the field directly, because going through ChangeState could move the knob that the
    // test wants to see stay put.
    s->state = SwitchState::NONE;
    const float x = KnobX(s);
    Press(s);
    // Long enough for an animated move to have finished, had the click started one.
    Seconds(0.2f);
    EXPECT_EQ(s->state, SwitchState::NONE);
    EXPECT_FLOAT_EQ(KnobX(s), x);
    EXPECT_EQ(clicks, 1) << "the button's own click still runs";
}

TEST_F(SettingsTest, TheSwitchesShowTheStoredSettingsWithoutAnimationEachTimeTheScreenComesUp) {
    // Sound and flashes are changed away from their defaults before the screen opens, while music
    // is left alone as a comparison.
    Files::Audio::Sound::ChangeState();
    Files::Storage::SetInt(Files::App::PlayerSettings::kFlashes, 1);
    Press(menu->buttons.more);
    // Steps frame by frame and stops on the first one that shows the screen; a fixed wait would
    // hide an animation that ran in the meantime. The limit of 60 ends the loop if the screen
    // never appears.
    for (int frame = 0; frame < 60 && !more->states.create; ++frame) Frame();
    ASSERT_TRUE(more->states.create);
    // On the frame the screen comes up, already in place.
    EXPECT_EQ(more->buttons.sound->state, SwitchState::DISABLE);
    EXPECT_FLOAT_EQ(KnobX(more->buttons.sound), Switch::kDisabledX);
    EXPECT_EQ(more->buttons.music->state, SwitchState::ENABLE);
    EXPECT_FLOAT_EQ(KnobX(more->buttons.music), Switch::kEnabledX);
    EXPECT_EQ(more->buttons.flashes->state, SwitchState::ENABLE);
    EXPECT_TRUE(Files::App::PlayerSettings::ReduceFlashes());
}

TEST_F(SettingsTest, MusicOffSwitchesOffEverySourceListedAndOnBringsThemBack) {
    // The scene's two music loops.
    for (const char* name : {"MenuMusic", "GameMusic"})
        more->audios.push_back(scene.CreateObject(name)->AddComponent<Engine::AudioSource>());
    // The sources are listed before the screen opens, since coming up applies the stored music
    // setting to the list.
    OpenFromMenu();
    Press(more->buttons.music);
    // Here 1 stands for off, the opposite of the flashes key, where 1 turns its switch on.
    EXPECT_EQ(prefs->GetInt("states.music", 0), 1);
    for (Engine::AudioSource* source : more->audios) EXPECT_FALSE(source->IsEnabled());

    // Reopened after a close, the screen switches them off again from the stored setting.
    for (Engine::AudioSource* source : more->audios) source->SetEnabled(true);
    Press(more->buttons.close);
    Seconds(1.0f);
    OpenFromMenu();
    // The sources were switched on by hand in between, so being off again shows that the reopened
    // screen applied the setting, not that they were merely left alone.
    for (Engine::AudioSource* source : more->audios) EXPECT_FALSE(source->IsEnabled());
    EXPECT_EQ(more->buttons.music->state, SwitchState::DISABLE);

    Press(more->buttons.music);
    for (Engine::AudioSource* source : more->audios) EXPECT_TRUE(source->IsEnabled());
    EXPECT_EQ(Files::Audio::Music::GetState(), Files::Audio::Music::State::ENABLE);
}

TEST_F(SettingsTest, TheFirstSocialPressPaysFiftyOnceThroughTheGemPopupEvenWhenPressedAgainAtOnce) {
    Files::App::Popups::CurrencyPromotion* popup =
        Content::Screens::BuildCurrencyPromotion(scene, scene.Find("Canvas"), controller);
    // The popup is added after the loop was built, so it has to be woken before a reward can reach
    // it.
    scene.FlushAwake();
    OpenFromMenu();
    Seconds(2.0f);  // the badges are in
    // The screen's button has a more general type; the key, the link and the badge belong to
    // Social.
    auto* facebook = dynamic_cast<Social*>(more->buttons.facebook);
    ASSERT_NE(facebook, nullptr);
    ASSERT_TRUE(facebook->background->states.create);
    Engine::Links* links = runtime.Find<Engine::Links>();
    const std::size_t opened = links->Opened().Count();
    const std::int32_t before = counter->values.currency;

    Press(facebook);
    // Writing the key now, rather than when the gems arrive, is what keeps the press six frames
    // later from paying a second time.
    EXPECT_TRUE(Files::Storage::GetBool(facebook->index)) << "the key is written at the press";
    Frames(6);
    Press(facebook);  // while the badge is still leaving
    Seconds(0.6f);
    EXPECT_TRUE(popup->states.create) << "the gems come with the reward popup";
    // A second reward would be waiting here behind the one on show.
    EXPECT_TRUE(popup->Waiting().empty()) << "and only once";
    Seconds(4.0f);
    EXPECT_EQ(counter->values.currency, before + Social::kReward);
    EXPECT_FALSE(facebook->background->states.create);
    // Paying and opening are separate: two presses give two pages but one reward.
    EXPECT_EQ(links->Opened().Count(), opened + 2) << "every press opens the page";
    EXPECT_EQ(links->Opened().Back(), facebook->link);

    // A third press, long after the popup has finished, covers the plain case of a reward already
    // taken.
    Press(facebook);
    Seconds(3.0f);
    EXPECT_EQ(counter->values.currency, before + Social::kReward);
}

TEST_F(SettingsTest, TheLineUnderTheSocialButtonsPromisesGemsOnlyWhileOneStillPays) {
    ASSERT_NE(more->texts.follow, nullptr);
    // Two of the three are marked as paid, so the one left decides the line and a single press is
    // enough to change it.
    for (auto* button : {more->buttons.twitter, more->buttons.instagram})
        Files::Storage::SetBool(dynamic_cast<Social*>(button)->index, true);
    OpenFromMenu();
    EXPECT_EQ(more->texts.follow->parameter, Files::App::Screens::More::kFollowReward);
    Seconds(2.0f);
    Press(more->buttons.facebook);
    EXPECT_EQ(more->texts.follow->parameter, Files::App::Screens::More::kFollow) << "changed at the press";
    Press(more->buttons.close);
    Seconds(2.0f);
    OpenFromMenu();
    // After reopening, the line has to follow from the stored keys and not from the text left by
    // the press.
    EXPECT_EQ(more->texts.follow->parameter, Files::App::Screens::More::kFollow);
}

// Here the scene has no reward popup: the gems go straight into the balance.
TEST_F(SettingsTest, AClosedScreenStillPaysTheRewardAskedForJustBefore) {
    OpenFromMenu();
    Seconds(2.0f);
    const std::int32_t before = counter->values.currency;
    Press(more->buttons.twitter);
    // Closing straight after the press sends the screen away while the reward is still on its way,
    // so the payment must not depend on the screen staying up.
    Press(more->buttons.close);
    Seconds(4.0f);
    EXPECT_FALSE(more->states.create);
    EXPECT_EQ(counter->values.currency, before + Social::kReward);
}

TEST_F(SettingsTest, CloseTakesTheOpenersWayToTheMenu) {
    enum class From { Menu, Finish, Pause };
    for (const From from : {From::Menu, From::Finish, From::Pause}) {
        SCOPED_TRACE(static_cast<int>(from));
        // Brings every pass back to the menu, so that one opener's failure does not spoil the next
        // one's start.
        if (controller->state != State::MENU) {
            controller->ChangeState(State::MENU);
            Seconds(1.0f);
        }
        const int lives = Lives();
        if (from == From::Menu) {
            OpenFromMenu();
        } else {
            StartRun();
            if (from == From::Finish) {
                LoseWith(50);
                ASSERT_EQ(controller->state, State::FINISH);
                // The finish screen's entrance has to be over before its settings button answers.
                Seconds(1.5f);
                Press(finish->buttons.more);
            } else {
                Press(pauseButton);
                Seconds(0.7f);
                ASSERT_TRUE(pause->states.create);
                Press(pause->buttons.more);
            }
            Seconds(1.4f);
            ASSERT_EQ(controller->state, State::MORE);
        }
        // Read again because the run on the way here may have changed the number; for those
        // openers only the closing itself must leave it alone.
        const int livesAtSettings = Lives();
        Press(more->buttons.close);
        Seconds(2.0f);
        EXPECT_EQ(controller->state, State::MENU);
        EXPECT_TRUE(menu->states.create);
        EXPECT_FALSE(more->states.create);
        // The HUD and the pause popup belong to the screens underneath, so closing the settings
        // has to clear them as well.
        EXPECT_FALSE(game->states.create) << "no HUD left behind";
        EXPECT_FALSE(pause->states.create) << "no pause popup left behind";
        EXPECT_FALSE(controller->IsPause());
        if (from == From::Menu) {
            EXPECT_EQ(controller->p, State::MORE);
            EXPECT_EQ(Lives(), lives);
        } else {
            // Through GAME, which takes the run's world down: the next run gets a fresh track.
            EXPECT_EQ(controller->p, State::GAME);
            EXPECT_EQ(Lives(), livesAtSettings);
        }
    }
}

TEST_F(SettingsTest, RentShowsAndHidesAtOnce) {
    Files::App::Screens::Rent* rent = controller->screens.rent;
    ASSERT_NE(rent, nullptr);
    bool shown = false, hidden = false;
    rent->Show([&] { shown = true; });
    // No frame is stepped in this test: the callback has to run before Show returns, and likewise
    // for Hide.
    EXPECT_TRUE(shown);
    EXPECT_TRUE(rent->states.create);
    rent->Hide([&] { hidden = true; });
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(rent->states.create);
}
}  // namespace
}  // namespace GameTest
