// Pointer entries, event lists and the three kinds of feedback of a button.
#include "framework/entities/Button.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiImage.h"
#include "framework/audio/Sound.h"
#include "framework/nodes/Node_Misc.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Scale.h"

namespace Files::Entities {
namespace {
// Tweener::StopTweens(false) spares sequences with exactly this name, so the two spellings must
// stay the same.
const std::string kButtonAnimation = "button.animation";
}

// The overloads that take event data are the gate: they test `interactable` and pass on to the
// overload without arguments. That one does not test it again, so calling it directly raises the
// event and the feedback even on a disabled button.
void Button::OnPointerClick(const Engine::PointerEventData&) {
    if (interactable) OnPointerClick();
}

void Button::OnPointerDown(const Engine::PointerEventData&) {
    // Recorded before the gate, so a button that is enabled while the pointer is already down on
    // it starts reporting moves at the next physics step.
    active = true;
    if (interactable) OnPointerDown();
}

void Button::OnPointerUp(const Engine::PointerEventData&) {
    // Cleared even when the button is disabled; otherwise a release during that time would be lost
    // and moves would resume once it is enabled again.
    active = false;
    if (interactable) OnPointerUp();
}

void Button::OnPointerEnter(const Engine::PointerEventData&) {
    if (interactable) OnPointerEnter();
}

void Button::OnPointerExit(const Engine::PointerEventData&) {
    if (interactable) OnPointerExit();
}

void Button::OnSelect(const Engine::PointerEventData&) {
    if (interactable) OnSelect();
}

void Button::OnPointerEnter() {
    OnPointerEnterAudio();
    OnPointerEnterSprites();
    OnPointerEnterScale();
}

void Button::OnPointerExit() {
    OnPointerExitAudio();
    OnPointerExitSprites();
    OnPointerExitScale();
}

void Button::OnPointerDown() {
    pointerDown.Invoke();
    OnPointerDownAudio();
    OnPointerDownSprites();
    OnPointerDownScale();
}

void Button::OnPointerUp() {
    pointerUp.Invoke();
    OnPointerUpAudio();
    OnPointerUpSprites();
    OnPointerUpScale();
}

void Button::OnPointerClick() {
    // Bound handlers run before the feedback, and the feedback follows whatever they do to
    // `interactable`.
    pointerClick.Invoke();
    OnPointerClickAudio();
    OnPointerClickSprites();
    OnPointerClickScale();
}

void Button::OnPointerMove() {
    pointerMove.Invoke();
}

void Button::OnSelect() {
    OnSelectAudio();
}

void Button::OnPointerEnterAudio() {
    PlayAudio(buttonAudio.onPointerEnter);
}
void Button::OnPointerExitAudio() {
    PlayAudio(buttonAudio.onPointerExit);
}
void Button::OnPointerDownAudio() {
    PlayAudio(buttonAudio.onPointerDown);
}
void Button::OnPointerUpAudio() {
    PlayAudio(buttonAudio.onPointerUp);
}
void Button::OnPointerClickAudio() {
    PlayAudio(buttonAudio.onPointerClick);
}
void Button::OnSelectAudio() {
    PlayAudio(buttonAudio.onSelect);
}

// Leaving and releasing fall back to the unpressed look; the other events only change the
// sprite when they have one of their own.
void Button::OnPointerEnterSprites() {
    ShowSprite(buttonSprites.onPointerEnter);
}
void Button::OnPointerExitSprites() {
    ShowSprite(buttonSprites.onPointerExit ? buttonSprites.onPointerExit : buttonSprites.onEnabled);
}
void Button::OnPointerDownSprites() {
    ShowSprite(buttonSprites.onPointerDown);
}
void Button::OnPointerUpSprites() {
    ShowSprite(buttonSprites.onPointerUp ? buttonSprites.onPointerUp : buttonSprites.onEnabled);
}
void Button::OnPointerClickSprites() {
    ShowSprite(buttonSprites.onPointerClick);
}
void Button::OnSelectSprites() {
    ShowSprite(buttonSprites.onSelect);
}

void Button::OnPointerEnterScale() {
    PlayScale(buttonScale.onPointerEnter);
}
void Button::OnPointerExitScale() {
    PlayScale(buttonScale.onPointerExit);
}
void Button::OnPointerDownScale() {
    PlayScale(buttonScale.onPointerDown);
}
void Button::OnPointerUpScale() {
    PlayScale(buttonScale.onPointerUp);
}
void Button::OnPointerClickScale() {
    PlayScale(buttonScale.onPointerClick);
}
void Button::OnSelectScale() {
    PlayScale(buttonScale.onSelect);
}

void Button::OnInteractionsEnable() {
    // onEnabled is filled in by OnStart; while it is still empty ShowSprite leaves the picture as
    // it is.
    ShowSprite(buttonSprites.onEnabled);
    if (components.button) components.button->SetInteractable(true);
}

void Button::OnInteractionsDisable() {
    ShowSprite(buttonSprites.onDisabled);
    if (components.button) components.button->SetInteractable(false);
}

void Button::EnableInteractions() {
    // The flag changes before the hook runs, so an override of the hook already sees the new
    // state.
    interactable = true;
    OnInteractionsEnable();
}

void Button::DisableInteractions() {
    interactable = false;
    OnInteractionsDisable();
}

void Button::SetInteractions(bool state) {
    interactable = state;
    // The hook runs on every call, even when the state is the one the button already had, so the
    // sprite and the UI component are set again.
    if (state)
        OnInteractionsEnable();
    else
        OnInteractionsDisable();
}

bool Button::IsInteractable() {
    return interactable;
}

void Button::OnMove() {
    if (interactable) OnPointerMove();
}

void Button::OnStart() {
    if (Engine::UiImage* image = components.imageRenderer) {
        if (!buttonSprites.onPointerUp) buttonSprites.onPointerUp = image->sprite;
        if (!buttonSprites.onPointerExit) buttonSprites.onPointerExit = image->sprite;
        // Unlike the two slots above, this one is replaced even if the scene filled it. When the
        // object has both components, the renderer below has the last word on onEnabled, while the
        // release and exit slots keep the image's sprite if it had one.
        buttonSprites.onEnabled = image->sprite;
    }
    if (Engine::SpriteRenderer* renderer = components.spriteRenderer) {
        if (!buttonSprites.onPointerUp) buttonSprites.onPointerUp = renderer->sprite;
        if (!buttonSprites.onPointerExit) buttonSprites.onPointerExit = renderer->sprite;
        buttonSprites.onEnabled = renderer->sprite;
    }
}

void Button::OnCreate() {
    CompnentNode::OnCreate();
    // A button hidden while held must not come back pressed.
    active = false;
}

void Button::FixedUpdate() {
    // Polls the held state instead of waiting for a move event, so moves are raised even while the
    // pointer rests. Leaving the button does not clear `active`, so a drag goes on outside it
    // until the release.
    if (active && interactable) OnPointerMove();
}

void Button::PlayAudio(Engine::AudioSource* source) {
    if (source) Files::Audio::Sound::Play(source, -1, -1);
}

void Button::ShowSprite(Engine::Sprite* sprite) {
    // An empty slot means no change: the sprite shown by an earlier event stays.
    if (sprite) Node_Misc::ChangeSprite(this, sprite);
}

void Button::PlayScale(const ButtonScaleParameter& parameter) {
    // Returns before the stop below, so an event without scale feedback lets a running animation
    // finish. With only onPointerDown set, for example, the release does not interrupt the press
    // animation.
    if (parameter.scale == 0) return;
    // A new press cuts the running feedback short; the next one starts from the current size.
    StopTween(kButtonAnimation);
    // The old sequence has to be stopped before this one is built, since both carry the same name
    // and StopTween destroys every match. Inside the braces the scale step comes first and the
    // name second, both going to the open sequence; Sequence then closes it, so later steps on
    // this node do not join the feedback.
    Sequence({Tweener_Scale::Scale(this, parameter.time, parameter.scale),
              Tweener_Misc::Name(this, kButtonAnimation)});
}
}  // namespace Files::Entities
