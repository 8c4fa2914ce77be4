// The timed present's layout: the finish screen's present button with its countdown and its
// "OPEN!" call, and the present popup: a full-screen backdrop, the turning rays and the
// present high up, the gem badge, the video offer and the close button.
#include <string>

#include "content/Art.h"
#include "content/screens/RewardLayouts.h"
#include "content/ui/CustomButton.h"
#include "content/ui/RewardArt.h"
#include "content/ui/Widgets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiImage.h"
#include "framework/CompnentNode.h"
#include "framework/entities/Button.h"
#include "framework/entities/Text.h"
#include "game/GameController.h"
#include "game/rewards/CurrencyPresent.h"
#include "game/rewards/Present.h"

namespace Content::Screens {
namespace {
using Engine::Vec2;
using namespace Content::Ui;

// Each call adds another source to `o`, so several sounds can sit on one object, each with its own
// clip and volume. With no current Resources the source is still returned, but no clip is set on
// it.
Engine::AudioSource* SoundOn(Engine::GameObject* o, const std::string& clip, float volume) {
    auto* source = o->AddComponent<Engine::AudioSource>();
    if (Engine::Resources* resources = Engine::Resources::Current())
        source->clip = resources->Get<Engine::AudioClip>("Sounds/" + clip);
    source->volume = volume;
    return source;
}
}  // namespace

// Both labels and all four sounds hang on the button's own object, so they go where it goes. The
// button is handed back without being registered with the controller, unlike the popup below.
Files::Entities::Button* BuildPresentButton(Engine::Scene& scene, Engine::GameObject* parent, Vec2 position,
                                            Vec2 size, Files::App::GameController* controller) {
    EnsureKit();
    if (Engine::Resources* resources = Engine::Resources::Current()) RegisterRewardArt(*resources);
    auto* present = MakeButtonOf<Files::App::Misc::Buttons::Present>(scene, "Present", parent, position, size,
                                                                     Look("present.0", "", Ink));
    present->controller = controller;
    // The label's centre lies 34 under the button's bottom edge. For a button 200 tall that is
    // -100 - 34 = -134, and the label's height of 60 leaves a gap of 4 under the button.
    present->text1 = TextNode(scene, "Countdown", present->gameObject, {0, -size.y * 0.5f - 34}, {240, 60},
                              "^1:^2", 46, White);
    // Shares the countdown's place and size, so the two would overlap if shown together; move them
    // as a pair.
    present->text2 = TextNode(scene, "Open", present->gameObject, {0, -size.y * 0.5f - 34}, {240, 60},
                              "OPEN!", 46, Art::Palette::Accent);
    Engine::GameObject* o = present->gameObject;
    present->audio.active1 = SoundOn(o, "present.1", 0.5f);
    present->audio.active2 = SoundOn(o, "present.2", 0.5f);
    present->audio.active3 = SoundOn(o, "present.3", 0.5f);
    present->audio.normal = SoundOn(o, "present.tap", 0.7f);
    Seal(scene, o);
    return present;
}

// `controller` may be null: the popup is still built in full, but it is not registered, and the
// video button does nothing while `popup->controller` stays null.
Files::App::Popups::CurrencyPresent* BuildCurrencyPresent(Engine::Scene& scene, Engine::GameObject* canvas,
                                                          Files::App::GameController* controller) {
    EnsureKit();
    Engine::GameObject* root = Fill(scene, "PresentReward", canvas);
    auto* popup = root->AddComponent<Files::App::Popups::CurrencyPresent>();
    popup->controller = controller;

    const GiftStage stage = BuildGiftStage(scene, root, 420, -80, "A PRESENT FOR YOU");
    popup->background = stage.background;
    popup->decoration1 = stage.rays;
    popup->decoration2 = stage.present;
    popup->texts.currency = stage.amount;
    popup->currency = stage.badge;

    // The buttons are placed low on the screen: the video offer rises from (0, 250) to (0, 450)
    // of this point, the close button fades in at (0, 300) under it.
    Engine::GameObject* low = Box(scene, "Buttons", root, {0, -780}, {1080, 10});
    ButtonLook video = Look("UI/Video", "+100 GEMS", Go, 56);
    // The controller and the buttons are read from the popup at the moment of the press, not
    // captured here, since `buttons.action` is still being assigned when this lambda is made.
    popup->buttons.action = MakeButton(scene, "Action", low, {0, 250}, {560, 150}, video, [popup] {
        Files::App::GameController* c = popup->controller;
        Files::Entities::Button* action = popup->buttons.action;
        // One video per present; any reward name but the lives' and the revive's pays 100 gems.
        if (!c || !action || !action->IsInteractable()) return;
        // Switched off before the reward calls, so that a second press stops at the check above
        // and cannot pay again.
        action->DisableInteractions();
        Files::Entities::Button* close = popup->buttons.close;
        c->CallRewardedAd("coins_reward");
        c->ReviveReward();
        popup->OnAction();
        if (close) close->EnableInteractions();
    });
    ButtonLook close;
    close.face = "UI/Pill";
    close.color = {1, 1, 1, 0};
    close.shadow = false;
    close.label = "COLLECT";
    close.labelSize = 54;
    // Measured from the root, this button is centred at -780 + 300 = -480 and its top edge is at
    // -425. The offer raised to 450 is centred at -330 with its bottom edge at -405, which leaves
    // 20 between them.
    popup->buttons.close =
        MakeButton(scene, "Close", low, {0, 300}, {420, 110}, close, [popup] { popup->OnClose(); });
    // The list copies the pointers, so both buttons have to be assigned before this call.
    Dormant({popup->buttons.action, popup->buttons.close});

    auto* sound = root->AddComponent<Engine::AudioSource>();
    if (Engine::Resources* resources = Engine::Resources::Current())
        sound->clip = Art::Clip(*resources, "streak");
    sound->volume = 0.9f;
    popup->audio.action = sound;
    Seal(scene, root);
    // Done last, so the controller gets a popup whose fields are already filled.
    if (controller) controller->popups.currency.present = popup;
    return popup;
}
}  // namespace Content::Screens
