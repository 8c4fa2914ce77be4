// Makes a decoration of the ball (its rider) share the ball's size and presence: it shrinks
// with the ball when a run is lost and is not drawn while the ball is down.
#pragma once
#include "engine/core/Behaviour.h"

namespace Engine {
class GameObject;
}

namespace Content {
class Follow : public Engine::Behaviour {
  public:
    Engine::GameObject* target = nullptr;
    float baseScale = 1;

    void LateUpdate() override;
};
}  // namespace Content
