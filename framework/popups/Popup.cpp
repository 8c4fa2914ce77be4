// The popup's show/hide protocol.
#include "framework/popups/Popup.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace Files::Popups {
namespace {
const std::string kShowTween = "tween.show";
const std::string kHideTween = "tween.hide";
}  // namespace

void Popup::Show(Action action) {
    // A popup that is already up ignores the request, continuation and all.
    if (states.create) return;
    if (GetTween(kShowTween)) return;
    showAction = std::move(action);
    if (CustomShow()) return;
    Create(true);
    OnShow();
}

void Popup::Hide(Action action) {
    if (!states.create) return;
    if (GetTween(kHideTween)) return;
    hideAction = std::move(action);
    if (CustomHide()) return;
    Destroy(true);
    OnHide();
}

void Popup::Toogle(Action action) {
    if (states.create) Hide(std::move(action));
    else Show(std::move(action));
}

void Popup::OnShow() {
    if (!showAction) return;
    // Cleared before the call: the action may well show or hide this popup again.
    Action action = std::move(showAction);
    showAction = nullptr;
    action();
}

void Popup::OnHide() {
    if (!hideAction) return;
    Action action = std::move(hideAction);
    hideAction = nullptr;
    action();
}

void Popup::Update() {
    if (Engine::Input* input = Engine::Input::Current(); input && input->BackPressed())
        Engine::Log("back key on popup " + gameObject->name);
}
}  // namespace Files::Popups
