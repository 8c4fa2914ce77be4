// The switch's two positions, with and without their 0.1 s animation.
#include "game/screens/Switch.h"

#include "framework/entities/Text.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Position.h"
#include "framework/nodes/Tweener_Color.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Move.h"

namespace Files::App::Misc::Buttons {
namespace {
// Keeps a two-position switch and draws whichever position it is in. A click or a direct call ends
// in ChangeState, which stores the position and then passes that side's label, colour and knob
// place to Show. Show either jumps there or runs the colour, the slide and both fades over the
// same kTime, so they finish together.
constexpr double kTime = 0.1;
}

void Switch::OnPointerClick() {
    ChangeState(true);
    Button::OnPointerClick();
}

void Switch::ChangeState(bool animation) {
    if (state == State::DISABLE)
        ChangeState(State::ENABLE, animation);
    else if (state == State::ENABLE)
        ChangeState(State::DISABLE, animation);
}

void Switch::ChangeState(State value, bool animation) {
    if (value == state) return;
    // Stored before the hooks run, so an override of OnEnabled or OnDisabled already reads the new
    // position.
    state = value;
    if (state == State::ENABLE)
        OnEnabled(animation);
    else if (state == State::DISABLE)
        OnDisabled(animation);
}

void Switch::OnEnabled(bool animation) {
    Show(text1, text2, kEnabledColor, kEnabledX, animation);
}

void Switch::OnDisabled(bool animation) {
    Show(text2, text1, kDisabledColor, kDisabledX, animation);
}

void Switch::Show(Files::Entities::Text* shown, Files::Entities::Text* hidden, const Engine::Color& color,
                  float x, bool animation) {
    if (!animation) {
        StopTweens(false);
        Node_Color::SetColor(this, color);
        if (element) {
            element->StopTweens(false);
            Node_Position::SetPosition(element, x, 0);
        }
        if (shown) {
            shown->Create(true);
            shown->StopTweens(false);
            // An earlier animated hide leaves the label at fade 0, so it has to be made opaque
            // again.
            Node_Color::SetFade(shown, 1);
        }
        if (hidden) {
            hidden->StopTweens(false);
            // A label never shown yet may still be switched on as the scene built it.
            hidden->Destroy(hidden->states.create);
        }
        return;
    }
    StopTweens(false);
    Sequence({Tweener_Color::Color(this, kTime, color)});
    if (element) {
        element->StopTweens(false);
        // The target is absolute: a slide cut off halfway, say at 10, still ends exactly at 40 or
        // -45.
        element->Sequence({Tweener_Move::Move(element, kTime, x, 0, 0)});
    }
    if (shown) {
        shown->Create(true);
        // Flipping back within 0.1 s finds this label still fading out; stopping that also drops
        // its last step, which would destroy the label now being shown.
        shown->StopTweens(false);
        Node_Color::SetFade(shown, 0);
        shown->Sequence({Tweener_Color::Fade(shown, kTime, 1)});
    }
    if (hidden) {
        Files::Entities::Text* text = hidden;
        text->StopTweens(false);
        text->Sequence({Tweener_Color::Fade(text, kTime, 0),
                        Tweener_Misc::Finish(text, [text] { text->Destroy(true); })});
    }
}
}  // namespace Files::App::Misc::Buttons
