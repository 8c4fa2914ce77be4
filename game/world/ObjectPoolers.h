// The pick-up effect pool: a fixed list of effect objects, handed out by finding one that is
// not showing.
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

namespace Engine {
class GameObject;
}

class ObjectPoolers : public Engine::Behaviour {
  public:
    // The one pool in the scene; the first to wake up holds it.
    static ObjectPoolers* SharedInstance;

    std::vector<Engine::GameObject*> pooledObjects;  // set in the scene

    void Awake() override;
    void OnDestroy() override;
    // The first listed object that is not active in the scene, or nullptr.
    Engine::GameObject* GetPooledObject();
};
