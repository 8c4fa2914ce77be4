// The engine button's interactable rule and click; see Selectable.h.
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {
bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // The walk starts at this object, so the nearest group is asked first. Disabled groups count
    // for nothing, and a blocking group returns before its own ignoreParentGroups is read.
    for (const GameObject* o = gameObject; o; o = o->Parent()) {
        for (Behaviour* b : o->Behaviours()) {
            auto* group = dynamic_cast<CanvasGroup*>(b);
            if (!group || !group->IsEnabled()) continue;
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

// Interactability is evaluated at click time, so nothing caches group state.
void Selectable::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}
}  // namespace Engine
