// Shows one object of a set, chosen anew each time it is switched on (building variants).
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

namespace Engine {
class GameObject;
}

class RandomActive : public Engine::Behaviour {
  public:
    std::vector<Engine::GameObject*> Objects;

    void OnEnable() override;
};
