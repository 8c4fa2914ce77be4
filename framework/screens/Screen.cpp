// The screen's show/hide protocol.
#include "framework/screens/Screen.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace Files::Screens {
namespace {
const std::string kShowTween = "tween.show";
const std::string kHideTween = "tween.hide";
}  // namespace

void Screen::Show(Action action) {
    if (states.create) {
        // Already there: the caller still gets its continuation.
        if (action) action();
        return;
    }
    if (GetTween(kShowTween)) return;
    showAction = std::move(action);
    if (CustomShow()) return;
    Create(true);
    OnShow();
}

void Screen::Hide(Action action) {
    if (!states.create) {
        if (action) action();
        return;
    }
    if (GetTween(kHideTween)) return;
    hideAction = std::move(action);
    if (CustomHide()) return;
    Destroy(true);
    OnHide();
}

void Screen::Toogle(Action action) {
    if (states.create) Hide(std::move(action));
    else Show(std::move(action));
}

void Screen::OnShow() {
    if (!showAction) return;
    // Cleared before the call: the action may well show or hide this screen again.
    Action action = std::move(showAction);
    showAction = nullptr;
    action();
}

void Screen::OnHide() {
    if (!hideAction) return;
    Action action = std::move(hideAction);
    hideAction = nullptr;
    action();
}

void Screen::Update() {
    if (Engine::Input* input = Engine::Input::Current(); input && input->BackPressed())
        Engine::Log("back key on screen " + gameObject->name);
}
}  // namespace Files::Screens
