// The back key's press of a way out; see BackKey.h.
#include "content/ui/BackKey.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "framework/entities/Button.h"

namespace Content::Ui {
namespace {
bool Within(const Engine::GameObject* object, const Engine::GameObject* root) {
    for (; object; object = object->Parent())
        if (object == root) return true;
    return false;
}
}  // namespace

void BackKey::Update() {
    Engine::Input* input = Engine::Input::Current();
    if (!input || !input->BackPressed() || !gameObject->ActiveInHierarchy()) return;
    auto* button = gameObject->GetComponent<Files::Entities::Button>();
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(gameObject->GetTransform());
    Engine::UiEventSystem* events = Engine::UiEventSystem::Current();
    if (!button || !rect || !events || !button->IsInteractable()) return;
    Engine::Vec3 corners[4];
    rect->GetWorldCorners(corners);
    const Engine::Vec3 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    // Covered by a popup or a screen over it: the key is not for this button.
    if (!Within(events->RaycastTop({centre.x, centre.y}), gameObject)) return;
    Engine::PointerEventData data;
    data.position = {centre.x, centre.y};
    button->OnPointerClick(data);
}
}  // namespace Content::Ui
