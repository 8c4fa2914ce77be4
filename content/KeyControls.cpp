// The keys reach the game through the controls a player touches: the play area's control, the
// HUD's pause action and the prepare screen's first touch.
#include "content/KeyControls.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "framework/entities/Button.h"
#include "game/GameController.h"
#include "game/UIComponentControl.h"
#include "game/screens/ScreenGame.h"

namespace Content {
namespace {
using State = Files::App::GameController::State;
}

void KeyControls::Update() {
    Engine::Input* input = Engine::Input::Current();
    Files::App::GameController* c = controller;
    Files::App::UIComponentControl* control = c ? c->control : nullptr;
    if (!input || !control) return;
    const bool run = c->state == State::PREPARE || c->state == State::GAME;

    // A finger on the screen has the say; the key waits until it is lifted and pressed again.
    const bool steering = run && input->steer != 0 && !input->PointerDown();
    if (steering && !held) {
        held = true;
        control->KeyDown();
    } else if (!steering && held) {
        held = false;
        control->KeyUp();
    }
    if (held) {
        const Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
        // Real time: slow motion slows the ball, not the player's hand.
        const float dt = runtime ? runtime->time.unscaledDeltaTime : 0.0f;
        control->KeyMove(input->steer * speed * dt);
    }

    if (input->StartPressed() && c->state == State::PREPARE && !held) {
        control->OnPointerDown();
        control->OnPointerUp();
    }

    if ((input->PausePressed() || input->BackPressed()) && c->state == State::GAME && !c->IsPause()) {
        Files::App::Screens::ScreenGame* hud = c->screens.game;
        Files::Entities::Button* pause = hud ? hud->buttons.pause : nullptr;
        // Only while the button itself is there to press: not before the run has started or
        // once the run is lost.
        if (pause && pause->states.create && pause->IsInteractable()) hud->OnPause(true);
    }
}
}  // namespace Content
