// The pick-up effect pool's shared instance and its hand-out.
#include "game/world/ObjectPoolers.h"

#include "engine/core/GameObject.h"

// Keeps one pool reachable through a static pointer and lends out the first idle effect object;
// nothing marks an object as taken, so a caller must activate it before asking again.
ObjectPoolers* ObjectPoolers::SharedInstance = nullptr;

void ObjectPoolers::Awake() {
    if (!SharedInstance) SharedInstance = this;
}

void ObjectPoolers::OnDestroy() {
    if (SharedInstance == this) SharedInstance = nullptr;
}

Engine::GameObject* ObjectPoolers::GetPooledObject() {
    for (Engine::GameObject* object : pooledObjects)
        if (object && !object->ActiveInHierarchy()) return object;
    return nullptr;
}
