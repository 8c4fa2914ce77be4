// A gem that flies to a target (the gem counter, say): each frame it covers a share of the
// distance left, and once close it vanishes and waits back at its start.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace Engine {
class Transform;
}

class TweenGem : public Engine::Behaviour {
  public:
    Engine::Transform* target = nullptr;
    float Speed = 5.0f;  // share of the distance per second

    void Awake() override;
    void Update() override;

  private:
    Engine::Vec3 start{0};
};
