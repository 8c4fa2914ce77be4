// The show/hide protocol of screens and popups.
#include "framework/screens/Panel.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace Files {
namespace {
// Carries a panel between dormant and live and runs one stored action per direction. Show and Hide
// first check states.create, then a running tween, then offer the change to the custom hook, and
// only otherwise switch at once.
const std::string kShowTween = "tween.show";
const std::string kHideTween = "tween.hide";
}  // namespace

void Panel::Show(Action action) {
    if (states.create) {
        if (runsActionWhenAlreadyThere && action) action();
        return;
    }
    // states.create may still be false during a show animation; a repeated request is dropped here
    // with its action, keeping the stored one.
    if (GetTween(kShowTween)) return;
    // Stored before CustomShow, since the override may reach OnShow.
    showAction = std::move(action);
    if (CustomShow()) return;
    Create(true);
    OnShow();
}

void Panel::Hide(Action action) {
    if (!states.create) {
        if (runsActionWhenAlreadyThere && action) action();
        return;
    }
    if (GetTween(kHideTween)) return;
    hideAction = std::move(action);
    if (CustomHide()) return;
    // The panel is already dormant when the action runs.
    Destroy(true);
    OnHide();
}

void Panel::Toogle(Action action) {
    if (states.create)
        Hide(std::move(action));
    else
        Show(std::move(action));
}

void Panel::OnShow() {
    if (!showAction) return;
    // Cleared before the call: the action may well show or hide this panel again.
    Action action = std::move(showAction);
    showAction = nullptr;
    action();
}

void Panel::OnHide() {
    if (!hideAction) return;
    Action action = std::move(hideAction);
    hideAction = nullptr;
    action();
}

void Panel::Update() {
    if (Engine::Input* input = Engine::Input::Current(); input && input->BackPressed())
        Engine::Log("back key on " + gameObject->name);
}
}  // namespace Files
