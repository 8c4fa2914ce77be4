// What a contact report carries to a behaviour: the other collider and its object.
#pragma once
#include "engine/core/Types.h"

namespace Engine {
class Collider;
class GameObject;

struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Vec3 point{0};
    Vec3 normal{0};  // from the other object towards this one
    Vec3 relativeVelocity{0};
};
}  // namespace Engine
