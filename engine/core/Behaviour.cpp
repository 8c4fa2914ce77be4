/*
 * Changes a behaviour's own switch and calls OnEnable or OnDisable at once if it has awoken on an
 * active object; otherwise only the flag changes.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine {
bool Behaviour::IsActiveAndEnabled() const {
    return enabled && gameObject && gameObject->ActiveInHierarchy();
}

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (!awoken || destroyed || !gameObject || !gameObject->ActiveInHierarchy()) return;
    // The scene is told before the hook runs, since the hook may switch things again.
    gameObject->GetScene()->LiveChanged(this, value);
    if (value)
        OnEnable();
    else
        OnDisable();
}
}  // namespace Engine
