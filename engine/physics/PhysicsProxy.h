// One Bullet object and the colliders it stands for: a body with its solid colliders (one
// shape, or a compound of several), or a single static or trigger collider. Internal to
// engine/physics; nothing outside this folder includes Bullet.
#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Types.h"

namespace Engine {
class Collider;
class GameObject;
class RigidBody;
class Transform;

enum class ProxyKind : std::uint8_t { Static, Kinematic, Dynamic };

struct ProxyMember {
    Collider* collider = nullptr;  // null once the collider left; compacted at the next sync
    std::unique_ptr<btConvexInternalShape> shape;
    Vec3 dims{0};           // scaled half extents (box) or radius in x (sphere)
    Vec3 localPosition{0};  // in the body's frame, for compound children
    Quat localRotation{1, 0, 0, 0};
    Vec3 sourceCenter{0};  // the collider's values these were made from
    Vec3 sourceSize{0};
    unsigned version = 0;  // the collider transform's version when last placed
};

struct PhysicsProxy {
    std::unique_ptr<btRigidBody> object;
    std::unique_ptr<btCompoundShape> compound;   // only for bodies with several or offset colliders
    std::unique_ptr<btSphereShape> placeholder;  // a body with no solid collider still needs a shape
    std::vector<ProxyMember> members;
    RigidBody* body = nullptr;       // set on a body's own proxy
    RigidBody* ownerBody = nullptr;  // the body this proxy moves with (itself for a body proxy)
    Transform* anchor = nullptr;     // the transform the pose comes from
    GameObject* layerObject = nullptr;
    unsigned anchorVersion = ~0u;
    int layer = 0;
    ProxyKind kind = ProxyKind::Static;
    bool isBody = false;
    bool trigger = false;
    bool inWorld = false;
    bool shapeDirty = false;  // members changed: rebuild the body's shape at the next sync
    bool doomed = false;      // leaves the world at the next sync
    // The collider is switched off: its object keeps its place in Bullet's broadphase, but out
    // of the world's object lists and filtered out of every pair and ray, so a pooled piece
    // that comes back costs no new proxy (see Sleep and Wake).
    bool dormant = false;
    bool empty = false;    // body with no solid collider: meets nothing
    Vec3 offset{0};        // a single collider's scaled centre on the body's own object
    Vec3 stepVelocity{0};  // linear velocity through the last step, for contact reports

    Collider* MemberAt(int childIndex) const {
        if (!compound) return members.empty() ? nullptr : members[0].collider;
        if (childIndex < 0 || childIndex >= static_cast<int>(members.size())) return nullptr;
        return members[childIndex].collider;
    }
};
}  // namespace Engine
