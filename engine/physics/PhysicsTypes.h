// Plain value types of the physics module: materials, body settings, force modes, bounds and
// ray hits. Kept free of Bullet so every layer can include them cheaply.
#pragma once
#include "engine/core/Types.h"

namespace Engine {
class Collider;
class RigidBody;

// Friction and bounciness of a surface; two touching surfaces use the average of each.
struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0;
    bool operator==(const PhysicsMaterial&) const = default;
};

enum class ForceMode {
    Force,           // mass-scaled, spread over the next step
    Impulse,         // mass-scaled, at once
    VelocityChange,  // ignores mass, at once
    Acceleration     // ignores mass, spread over the next step
};

// Creation values of a body; changes made later are picked up at the next step.
struct RigidBodySettings {
    float mass = 1;
    bool isKinematic = false;
    bool useGravity = true;
    float drag = 0;             // linear damping, per second
    float angularDrag = 0.05f;  // angular damping, per second
    bool freezeRotationX = false, freezeRotationY = false, freezeRotationZ = false;
    bool operator==(const RigidBodySettings&) const = default;
};

// An axis-aligned box in world space.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};  // half the size
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }
    bool Contains(const Vec3& p) const {
        const Vec3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
};

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    Collider* collider = nullptr;
    RigidBody* rigidBody = nullptr;  // the body the collider belongs to, if any
};
}  // namespace Engine
