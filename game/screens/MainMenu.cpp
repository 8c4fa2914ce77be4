// The main menu: its entrance and exit choreography, the store badge, the menu music and the
// handlers of its buttons.
#include "game/screens/MainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/Application.h"
#include "engine/services/Links.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/Storage.h"
#include "framework/audio/Music.h"
#include "framework/entities/Button.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Position.h"
#include "framework/nodes/Node_Scale.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Delay.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Move.h"
#include "framework/nodes/Tweener_Scale.h"
#include "game/GameController.h"
#include "game/GameManagerLife.h"
#include "game/TimedRewards.h"
#include "game/progress/LevelNumber.h"
#include "game/screens/ScreenExits.h"
#include "game/screens/ScreenMotion.h"
#include "game/world/Character.h"
#include "game/world/CompnentEnvironment.h"

namespace Files::App::Screens {
namespace {
using State = GameController::State;
using Files::Entities::Button;

// Moves the main menu in and out and turns its button presses into state changes, links or
// rewards. CustomShow creates the pieces and starts their entrance, CustomHide silences the
// buttons and plays the exit, and OnHide destroys the score panel, the badge and the six main
// buttons. Show and hide share the title's remembered height. Handlers that leave the menu for a
// start, the store or the further page go through HideInto, while Prepare and CharacterSelect
// change the state directly.
constexpr std::int32_t kFreeCoinsClicks = 41;
constexpr std::int32_t kFreeCoins = 900000;

void Reveal(Button* button) {
    if (!button) return;
    button->Create(true);
    // Silence disabled the button on the last hide, so creating it is followed by enabling it.
    button->EnableInteractions();
}

void Silence(Button* button) {
    if (!button) return;
    button->DisableInteractions();
    button->StopTweens(false);
}

void Dispose(CompnentNode* node) {
    if (node) node->Destroy(true);
}
}  // namespace

bool MainMenu::CustomShow() {
    Create(true);
    OnShow();
    if (name) {
        // The show moves the title down by 200 and the hide lifts it by 100: placing it first
        // keeps every visit ending where the scene put it instead of 100 lower each time.
        RememberTitle();
        name->Create(true);
        // With a remembered height of 300 the title is set to 500, and the relative move of -200
        // brings it back to 300.
        Node_Position::SetPositionY(name, titleY + 200);
        name->Spawn({name->Sequence({Tweener_Delay::Delay(name, 0.1),
                                     ElasticOut(Tweener_Move::MoveBy(name, 0.6, 0, -200))}),
                     name->Sequence(
                         {Tweener_Delay::Delay(name, 0.1), ElasticOut(Tweener_Color::Fade(name, 0.6, 1))})});
    }
    if (score) {
        score->Create(true);
        // The exit leaves the panel faded out or partly faded; starting from 0 gives each show the
        // same fade-in.
        Node_Color::SetFade(score, 0);
        score->Sequence({ElasticOut(Tweener_Color::Fade(score, 0.6, 1))});
    }
    for (Button* button :
         {buttons.start, buttons.rate, buttons.facebook, buttons.instagram, buttons.store, buttons.more})
        Reveal(button);
    // The extras are only switched on here and silenced on hide; unlike the six above, they are
    // neither created nor destroyed by this show and hide.
    for (Button* button : extras)
        if (button) button->EnableInteractions();
    return true;
}

void MainMenu::OnShow() {
    Screen::OnShow();
    // The badge comes up on each show until the stored flag is true.
    if (update && !Storage::GetBool("update.store.1.1")) {
        CompnentNode* badge = update;
        badge->Create(true);
        Node_Scale::SetScale(badge, 0);
        Node_Color::SetColor(badge, Engine::Color(1, 0, 0, 1));
        // The badge waits 0.5 s and grows for 0.2 s, so its pulse starts 0.7 s after the show.
        // Starting it in the Finish step keeps it from competing with the growth for the same
        // scale.
        badge->Sequence({Tweener_Delay::Delay(badge, 0.5), Tweener_Scale::Scale(badge, 0.2, 1),
                         Tweener_Misc::Finish(badge, [badge] { PulseBadge(badge); })});
    }
    if (controller &&
        (controller->p == State::NONE || controller->p == State::GAME || controller->p == State::PROMOTION)) {
        GameController* c = controller;
        // The environment and its menu source are looked up when the step runs, not when it is set
        // up, and the fade is skipped if either is absent.
        Sequence({Tweener_Misc::Finish(this, [c] {
            if (c->environment && c->environment->audio.menu)
                Audio::Music::Fade(c->environment->audio.menu, 1, 0, 1, [](Engine::AudioSource*) {});
        })});
    }
    if (playerlevel) playerlevel->SetText(std::to_string(LevelNumber::Stored()));
}

bool MainMenu::CustomHide() {
    if (name) {
        RememberTitle();
        // An entrance cut short would otherwise go on moving the title down while the exit lifts
        // it.
        name->StopTweens(false);
        name->Spawn({name->Sequence({ElasticIn(Tweener_Move::MoveBy(name, 0.2, 0, 100))}),
                     name->Sequence({ElasticIn(Tweener_Color::Fade(name, 0.2, 0))})});
    }
    if (CompnentNode* panel = score) {
        panel->StopTweens(false);
        panel->Sequence({Tweener_Delay::Delay(panel, 0.1), ElasticIn(Tweener_Color::Fade(panel, 0.2, 0)),
                         Tweener_Misc::Finish(panel, [panel] { panel->Destroy(true); })});
    }
    for (Button* button :
         {buttons.start, buttons.rate, buttons.facebook, buttons.instagram, buttons.store, buttons.more})
        Silence(button);
    for (Button* button : extras) Silence(button);
    // Leaves time for the exits started above: the title takes 0.2 s and the score panel 0.1 + 0.2
    // = 0.3 s, both within the 0.5 s.
    FinishHideAfter(*this, 0.5);
    return true;
}

void MainMenu::OnHide() {
    Screen::OnHide();
    // The panel's own exit may already have destroyed it; this also covers a hide in which that
    // exit did not run to its end.
    Dispose(score);
    // CustomHide plays no exit for the badge, so it stays up until this point.
    Dispose(update);
    for (Button* button :
         {buttons.start, buttons.rate, buttons.store, buttons.more, buttons.facebook, buttons.instagram})
        Dispose(button);
}

void MainMenu::RememberTitle() {
    // Whichever comes first, a show or a hide, finds the title where the scene put it.
    if (titlePlaced || !name) return;
    // Must be read before the title is first moved, which is why both CustomShow and CustomHide
    // call this ahead of their tweens.
    titleY = Node_Position::GetPositionY(name);
    titlePlaced = true;
}

bool MainMenu::NoLife() {
    // True means the start is refused, and the callers then return with the menu still up.
    return OfferLivesWhenNone();
}

void MainMenu::OnStart() {
    // A start that arrives while the menu is not live is ignored, so it cannot begin a second
    // hide.
    if (!states.create) return;
    if (NoLife()) return;
    HideInto(*this, controller, State::PREPARE);
}

void MainMenu::OnStartMode(std::int32_t MySky) {
    // Checked before anything else, so a refused start changes neither the sky nor the mode
    // selection.
    if (NoLife()) return;
    HideInto(*this, controller, State::PREPARE);
    // A mode without a sky of its own keeps the current one.
    if (MySky >= 0 && static_cast<std::size_t>(MySky) < SkyBoxes.size())
        if (Engine::RenderSettings* settings = Engine::RenderSettings::Current())
            settings->skybox = SkyBoxes[static_cast<std::size_t>(MySky)];
    if (ModeSelection) ModeSelection->SetActive(false);
}

void MainMenu::OnStore() {
    HideInto(*this, controller, State::STORE);
}

void MainMenu::OnMore() {
    HideInto(*this, controller, State::MORE);
}

void MainMenu::OnRate() {
    OpenStorePage();
}

void MainMenu::MoreGames() {
    if (Engine::Links* links = Engine::Links::Current()) links->Open(developerPage);
}

void MainMenu::Exit() {
    if (Engine::Application* application = Engine::Application::Current()) {
        application->Log("Exit");
        application->Quit();
    }
}

void MainMenu::FreeCoins() {
    ++clicks;
    // The first 40 calls only count. The 41st pays, and so does each later one, as the count is
    // not set back here.
    if (clicks >= kFreeCoinsClicks && controller && controller->character)
        controller->character->GiveCoin(kFreeCoins);
}

void MainMenu::Prepare() {
    // Changes the state without the hide that OnStart goes through, and without its check for
    // lives.
    if (controller) controller->ChangeState(State::PREPARE);
}

void MainMenu::CharacterSelect() {
    if (controller) controller->ChangeState(State::NONE);
}

void MainMenu::OnEnable() {
    if (BG) BG->SetActive(true);
}
}  // namespace Files::App::Screens
