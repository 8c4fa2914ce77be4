// The delayed switch-off.
#include "game/DeactiveTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

DeactiveTimer::~DeactiveTimer() {
    // The routine holds a bare pointer to the object, so it must not outlive this component.
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) runtime->scheduler.CancelOwner(this);
}

void DeactiveTimer::OnEnable() {
    Engine::GameObject* self = gameObject;
    // Passing this as the owner is what lets OnDisable and the destructor cancel the wait.
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent())
        runtime->scheduler.WaitSeconds(
            deactivetime, [self] { self->SetActive(false); }, this);
}

void DeactiveTimer::OnDisable() {
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) runtime->scheduler.CancelOwner(this);
}
