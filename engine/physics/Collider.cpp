#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsProxy.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {
Collider::~Collider() {
    if (world) world->impl->Forget(*this);
}

void Collider::OnEnable() {
    PhysicsWorld* current = PhysicsWorld::Current();
    if (world && world != current) world->impl->Forget(*this);
    if (current) current->impl->Join(*this);
}

void Collider::OnDisable() {
    if (world) world->impl->Leave(*this);
}

void Collider::OnDestroy() {
    if (!world) return;
    world->impl->Leave(*this);
    // Leave can deliver exit reports, and code run by them may already have cut the link, so it is
    // tested again.
    if (world) world->impl->Forget(*this);
}

RigidBody* Collider::AttachedRigidBody() const {
    if (registered && proxy) return proxy->ownerBody;
    // Reached for colliders out of the world (a piece taken down while its contacts are
    // reported): not worth a remembered lookup on each object up the chain.
    for (const GameObject* o = gameObject; o; o = o->Parent()) {
        RigidBody* b = o->GetComponentUnremembered<RigidBody>();
        if (b && b->IsEnabled()) return b;
    }
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    const Transform* t = GetTransform();
    if (!t) return {};
    const Mat4& m = t->LocalToWorld();
    Bounds b;
    b.center = Vec3(m * Vec4(center, 1));
    if (type == ShapeType::Box) {
        const Vec3 half = glm::abs(static_cast<const BoxCollider*>(this)->size) * 0.5f;
        // Each world axis gathers the reach of every rotated, scaled local axis.
        for (int i = 0; i < 3; ++i)
            b.extents[i] =
                std::abs(m[0][i]) * half.x + std::abs(m[1][i]) * half.y + std::abs(m[2][i]) * half.z;
    } else {
        const Vec3 s = glm::abs(t->LossyScale());
        b.extents =
            Vec3(std::abs(static_cast<const SphereCollider*>(this)->radius) * std::max({s.x, s.y, s.z}));
    }
    return b;
}
}  // namespace Engine
