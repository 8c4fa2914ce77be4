// Conversions between the engine's and Bullet's types, the tolerances the physics world
// works with, and the shape helpers shared by the files of PhysicsWorldImpl. Internal to
// engine/physics.
#pragma once
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/core/Types.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsProxy.h"
#include "engine/physics/SphereCollider.h"

namespace Engine::PhysicsDetail {
// Bullet keeps points a little apart from the surfaces; only these count as touching.
inline constexpr float kTouchDistance = 0.001f;
inline constexpr float kMinDimension = 1e-4f;
inline constexpr float kBoxMargin = 0.04f;
inline constexpr float kMinMass = 1e-4f;
// Bullet's defaults put a slowly rolling ball to sleep; these are closer to what a game expects.
inline constexpr float kSleepLinear = 0.1f;
inline constexpr float kSleepAngular = 0.1f;
inline constexpr float kRayInfinity = 1e5f;
inline constexpr float kEpsilon = 1e-5f;
// Where the boxes of switched-off colliders wait in the broadphase: beyond any ray's reach.
inline constexpr float kParkDepth = -1e6f;

inline btVector3 ToBt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline Vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat ToGlm(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

// The surfaces of a pair mix like averages, so a bouncy ball on a dead floor bounces half.
inline btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * 0.5f;
}
inline btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

// Drag is "per second" for game code; Bullet damps by a fraction per second, compounded.
inline float Damping(float perSecond) {
    return perSecond <= 0 ? 0.0f : std::clamp(1.0f - std::exp(-perSecond), 0.0f, 1.0f);
}

inline bool Near(const Vec3& a, const Vec3& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(kEpsilon)));
}
inline bool Near(const Quat& a, const Quat& b) {
    return std::abs(glm::dot(a, b)) >= 1.0f - kEpsilon;
}

inline Vec3 SourceSize(const Collider& c) {
    if (c.Type() == Collider::ShapeType::Box) return static_cast<const BoxCollider&>(c).size;
    return Vec3(static_cast<const SphereCollider&>(c).radius);
}

inline Vec3 ScaledDims(const Collider& c) {
    const Vec3 s = glm::abs(c.GetTransform()->LossyScale());
    if (c.Type() == Collider::ShapeType::Box) {
        return glm::max(glm::abs(static_cast<const BoxCollider&>(c).size) * 0.5f * s, Vec3(kMinDimension));
    }
    const float r = std::abs(static_cast<const SphereCollider&>(c).radius) * std::max({s.x, s.y, s.z});
    return Vec3(std::max(r, kMinDimension));
}

// Sizes shapes in place, so a scaling ball keeps its Bullet object and its contacts.
inline void Resize(btConvexInternalShape& shape, Collider::ShapeType type, const Vec3& dims) {
    if (type == Collider::ShapeType::Sphere) {
        static_cast<btSphereShape&>(shape).setUnscaledRadius(dims.x);
        return;
    }
    // A margin larger than the box would turn it inside out.
    const float margin = std::min(kBoxMargin, 0.2f * std::min({dims.x, dims.y, dims.z}));
    shape.setMargin(margin);
    shape.setImplicitShapeDimensions(ToBt(dims - Vec3(margin)));
}

inline std::unique_ptr<btConvexInternalShape> MakeShape(Collider::ShapeType type, const Vec3& dims) {
    std::unique_ptr<btConvexInternalShape> shape;
    if (type == Collider::ShapeType::Sphere)
        shape = std::make_unique<btSphereShape>(dims.x);
    else
        shape = std::make_unique<btBoxShape>(ToBt(dims));
    Resize(*shape, type, dims);
    return shape;
}

inline PhysicsProxy* ProxyOf(const btCollisionObject* o) {
    return static_cast<PhysicsProxy*>(o->getUserPointer());
}

inline std::uint64_t PairKey(unsigned a, unsigned b) {
    return (std::uint64_t(a) << 32) | b;
}
}  // namespace Engine::PhysicsDetail
