// Buttons: the order of event, sound, sprite and scale, the scale feedback under a quick
// second press, drags at physics steps, the disabled state and the start-up look.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiImage.h"
#include "framework/audio/Sound.h"
#include "framework/entities/Button.h"
#include "tests/framework/FrameworkFixture.h"

namespace FrameworkTest {
namespace {
using Files::Entities::Button;

// Feeds pointer events straight into a button and checks what comes out: subscribers called, a
// click sound, the image's sprite and a scale animation. The silent clip made here is a
// function-local static shared by the tests, so it outlives the sources pointing at it. The
// fixture builds a button with press and disabled sprites plus a click source, then runs one frame
// so that its start-up look is settled before a test acts. Scale feedback is found among the
// node's tweens by its id and needs stepped frames to progress.
const Engine::AudioClip& Beep() {
    static const Engine::AudioClip clip = [] {
        Engine::AudioClip c;
        c.samples.assign(44100, 0.0f);
        return c;
    }();
    return clip;
}

class ButtonFeedback : public Fixture {
  protected:
    Engine::Sprite idle{"idle"}, pressed{"pressed"}, disabled{"disabled"}, hover{"hover"};
    Engine::UiImage* image = nullptr;
    Engine::Selectable* selectable = nullptr;
    Engine::AudioSource* click = nullptr;
    Button* button = nullptr;
    const Engine::PointerEventData data{};

    // The order matters: the image gets its idle sprite before the button awakes, because the
    // button copies that sprite as its normal look. The image and the selectable are added ahead
    // of the button, so they exist when it looks for its neighbours. The sound switch is static
    // and is reset so that an earlier test cannot leave it off.
    void SetUp() override {
        Files::Audio::Sound::ResetState();
        Engine::GameObject* object = scene.CreateObject<Engine::RectTransform>("button");
        image = object->AddComponent<Engine::UiImage>();
        image->sprite = &idle;
        selectable = object->AddComponent<Engine::Selectable>();
        button = object->AddComponent<Button>();
        button->buttonSprites.onPointerDown = &pressed;
        button->buttonSprites.onDisabled = &disabled;
        click = scene.CreateObject("click")->AddComponent<Engine::AudioSource>();
        click->clip = const_cast<Engine::AudioClip*>(&Beep());
        button->buttonAudio.onPointerDown = click;
        scene.FlushAwake();
        Frame();
    }
    void TearDown() override { Files::Audio::Sound::ResetState(); }

    float Scale() const { return button->GetTransform()->LocalScale().x; }
    // Adds one for a tween that has the feedback id and is still active, so finished animations
    // and unrelated tweens on the node do not count.
    std::size_t ButtonAnimations() {
        std::size_t n = 0;
        for (const auto& s : button->GetTweens()) n += s->Id() == "button.animation" && s->IsActive();
        return n;
    }
};

TEST_F(ButtonFeedback, ThePressRaisesItsEventBeforeSoundSpriteAndScale) {
    // The pair is the target scale and the duration in seconds, here a shrink to 0.9 within 0.1 s.
    button->buttonScale.onPointerDown = {0.9, 0.1};
    bool sawSilence = false, sawOldSprite = false, sawNoAnimation = false;
    int downs = 0, clicks = 0;
    // The subscriber samples the source, sprite and tweens from inside the event. Looking after
    // OnPointerDown returns would show the final state and say nothing about the order.
    button->pointerDown.Subscribe([&] {
        ++downs;
        sawSilence = !click->IsPlaying();
        sawOldSprite = image->sprite == &idle;
        sawNoAnimation = ButtonAnimations() == 0;
    });
    button->pointerClick.Subscribe([&] { ++clicks; });

    button->OnPointerDown(data);
    EXPECT_TRUE(button->active);
    EXPECT_EQ(downs, 1);
    // A press alone raises no click; that event has its own entry point, OnPointerClick.
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(sawSilence);
    EXPECT_TRUE(sawOldSprite);
    EXPECT_TRUE(sawNoAnimation);
    EXPECT_TRUE(click->IsPlaying());
    EXPECT_EQ(image->sprite, &pressed);
    EXPECT_EQ(ButtonAnimations(), 1u);
}

TEST_F(ButtonFeedback, ReleaseAndExitFallBackToTheLookTakenAtStartUpWhileEnterKeepsIt) {
    // Taken from the image when the button was created.
    EXPECT_EQ(button->buttonSprites.onEnabled, &idle);
    // The up and exit slots were left empty in SetUp and have been filled with the same sprite,
    // whereas the enter slot stays empty, which is why entering changes nothing.
    EXPECT_EQ(button->buttonSprites.onPointerUp, &idle);
    EXPECT_EQ(button->buttonSprites.onPointerExit, &idle);

    button->OnPointerDown(data);
    button->OnPointerEnter(data);  // no sprite of its own: nothing changes
    EXPECT_EQ(image->sprite, &pressed);
    button->OnPointerUp(data);
    EXPECT_FALSE(button->active);
    EXPECT_EQ(image->sprite, &idle);

    button->buttonSprites.onPointerEnter = &hover;
    button->OnPointerEnter(data);
    EXPECT_EQ(image->sprite, &hover);
    button->buttonSprites.onPointerExit = nullptr;  // an empty exit slot falls back to onEnabled
    button->OnPointerExit(data);
    EXPECT_EQ(image->sprite, &idle);
}

// Release and press share one animation slot. Were both left running, they would pull the scale
// towards 1.0 and 0.9 at once and the button would jitter.
TEST_F(ButtonFeedback, ASecondPressCutsTheReleaseShortAndShrinksFromTheCurrentSize) {
    button->buttonScale.onPointerDown = {0.9, 0.1};
    button->buttonScale.onPointerUp = {1.0, 0.1};

    button->OnPointerDown(data);
    // Twelve frames of 1/60 s are 0.2 s, twice the animation's length, so the scale has settled at
    // its target.
    Frames(12);
    EXPECT_FLOAT_EQ(Scale(), 0.9f);

    button->OnPointerUp(data);
    // Three frames are 0.05 s, about half of the 0.1 s release, which leaves the scale strictly
    // between 0.9 and 1.0.
    Frames(3);
    const float midway = Scale();
    EXPECT_GT(midway, 0.9f);
    EXPECT_LT(midway, 1.0f);

    button->OnPointerDown(data);
    EXPECT_EQ(ButtonAnimations(), 1u);  // the release feedback is gone
    float last = midway;
    // The scale may not grow in any frame. A new animation that began from 1.0 would jump above
    // the midway size and fail here; the small tolerance absorbs float rounding.
    for (int i = 0; i < 12; ++i) {
        Frame();
        EXPECT_LE(Scale(), last + 1e-6f) << "frame " << i;
        last = Scale();
    }
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
}

// Deactivating a node stops its other tweens, but one with the feedback id carries on. Otherwise a
// button hidden by its own press would come back stuck at a size between two looks.
TEST_F(ButtonFeedback, TheScaleFeedbackOutlivesTheButtonsDeactivation) {
    button->buttonScale.onPointerUp = {0.5, 0.2};
    button->OnPointerUp(data);
    Frame();
    button->gameObject->SetActive(false);
    button->gameObject->SetActive(true);
    Frames(20);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
}

TEST_F(ButtonFeedback, ADisabledButtonShowsItsDisabledLookAndDoesNothingElse) {
    // Both scale entries are filled in so that the later count of zero animations means they were
    // suppressed, not that there was nothing to animate.
    button->buttonScale.onPointerDown = {0.9, 0.1};
    button->buttonScale.onPointerClick = {0.8, 0.1};
    int events = 0;
    // One counter serves all four events, so a single check covers any of them slipping through;
    // after re-enabling, one click must bring it to exactly 1.
    for (auto* list : {&button->pointerDown, &button->pointerUp, &button->pointerClick, &button->pointerMove})
        list->Subscribe([&] { ++events; });

    button->DisableInteractions();
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_FALSE(selectable->interactable);
    EXPECT_EQ(image->sprite, &disabled);

    button->OnPointerEnter(data);
    button->OnPointerDown(data);
    Frames(5);  // held across physics steps
    button->OnPointerClick(data);
    button->OnSelect(data);
    button->OnMove();
    button->OnPointerUp(data);
    button->OnPointerExit(data);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(click->IsPlaying());
    EXPECT_EQ(ButtonAnimations(), 0u);
    EXPECT_EQ(image->sprite, &disabled);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);

    // Enabling puts back the normal look at once, with no pointer event needed, and passes the
    // state on to the selectable as well.
    button->SetInteractions(true);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_TRUE(selectable->interactable);
    EXPECT_EQ(image->sprite, &idle);
    button->OnPointerClick(data);
    EXPECT_EQ(events, 1);
}

// Moves follow physics steps, not rendered frames. A frame may hold a different number of steps,
// so the test adds up what the loop reports instead of expecting 30.
TEST_F(ButtonFeedback, AHeldButtonRaisesAMoveAtEveryPhysicsStep) {
    int moves = 0;
    button->pointerMove.Subscribe([&] { ++moves; });
    button->OnPointerDown(data);
    int steps = 0;
    for (int i = 0; i < 30; ++i) {
        Frame();
        steps += loop.FixedStepsLastFrame();
    }
    EXPECT_GT(steps, 0);
    EXPECT_EQ(moves, steps);

    button->OnPointerUp(data);
    Frames(10);
    EXPECT_EQ(moves, steps);
    // A direct OnMove raises the event even though the button is no longer held; being held
    // matters for the automatic moves at physics steps.
    button->OnMove();
    EXPECT_EQ(moves, steps + 1);
}

// The switch is checked where the sound is played, so the event and the sprite change go on as
// usual.
TEST_F(ButtonFeedback, SoundOffSilencesTheButtonButKeepsItsEvents) {
    Files::Audio::Sound::Disable();
    int downs = 0;
    button->pointerDown.Subscribe([&] { ++downs; });
    button->OnPointerDown(data);
    EXPECT_EQ(downs, 1);
    EXPECT_FALSE(click->IsPlaying());
    EXPECT_EQ(image->sprite, &pressed);
}

TEST_F(ButtonFeedback, KeepsItsSceneActivityOnTheFirstFrameAndForgetsAPressWhenCreatedAgain) {
    auto* plain = MakeNode<Button, Engine::RectTransform>("plain", false);
    Frame();
    EXPECT_TRUE(plain->gameObject->ActiveSelf());  // no first-frame Destroy(false)
    EXPECT_FALSE(plain->states.create);

    button->OnPointerDown(data);
    ASSERT_TRUE(button->active);
    // No OnPointerUp arrives in this sequence, so without the reset in Create the button would
    // come back still marked as held.
    button->gameObject->SetActive(false);  // hidden while held
    button->Create(true);
    EXPECT_FALSE(button->active);
}
}  // namespace
}  // namespace FrameworkTest
