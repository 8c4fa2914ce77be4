// A flat body that only carries values: node operations read and write it, nothing simulates it.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace Engine {
class RigidBody2D : public Behaviour {
  public:
    enum class BodyType { Dynamic, Kinematic, Static };
    Vec2 velocity{0};
    float angularVelocity = 0;  // degrees per second
    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;
    bool simulated = true;
};
}  // namespace Engine
