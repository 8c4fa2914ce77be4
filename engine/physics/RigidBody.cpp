/*
 * Holds a body's settings and motion and passes them on to its Bullet object while Bullet is
 * really moving it. Simulated() is the switch: with it on, velocities are read from and written to
 * Bullet; with it off, they live in stored fields. Continuous forces and torques gather in pending
 * sums, which the world's ApplyPending spends at the next Step. Enabling, disabling and destroying
 * the component tell the world to take the body in or let it go.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsProxy.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace Engine {
namespace {
btVector3 ToBt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
Vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// Floor for the mass in AddForce, so a zero or negative mass cannot divide by zero or flip a push.
constexpr float kMinMass = 1e-4f;
}  // namespace

RigidBody::~RigidBody() {
    if (world) world->impl->Forget(*this);
}

void RigidBody::OnEnable() {
    PhysicsWorld* current = PhysicsWorld::Current();
    if (world && world != current) world->impl->Forget(*this);
    if (current) current->impl->Join(*this);
}

void RigidBody::OnDisable() {
    if (world) world->impl->Leave(*this);
}

void RigidBody::OnDestroy() {
    if (!world) return;
    world->impl->Leave(*this);
    if (world) world->impl->Forget(*this);
}

bool RigidBody::Simulated() const {
    // Both kinds of state are checked because they can disagree: settings change at once, while
    // the proxy keeps its kind until the world converts it.
    return registered && proxy && proxy->kind == ProxyKind::Dynamic && !settings.isKinematic;
}

Vec3 RigidBody::Velocity() const {
    return Simulated() ? ToGlm(proxy->object->getLinearVelocity()) : storedVelocity;
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (!Simulated()) {
        storedVelocity = velocity;
        return;
    }
    proxy->object->setLinearVelocity(ToBt(velocity));
    proxy->object->activate(true);
}

Vec3 RigidBody::AngularVelocity() const {
    return Simulated() ? ToGlm(proxy->object->getAngularVelocity()) : storedAngularVelocity;
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    // A frozen axis cannot spin, whoever asks.
    if (settings.freezeRotationX) velocity.x = 0;
    if (settings.freezeRotationY) velocity.y = 0;
    if (settings.freezeRotationZ) velocity.z = 0;
    if (!Simulated()) {
        storedAngularVelocity = velocity;
        return;
    }
    proxy->object->setAngularVelocity(ToBt(velocity));
    proxy->object->activate(true);
}

void RigidBody::SetKinematic(bool kinematic) {
    if (settings.isKinematic == kinematic) return;
    if (kinematic) {
        // Switching to kinematic stops the body; whoever wants the motion back keeps it.
        if (Simulated()) {
            proxy->object->setLinearVelocity(btVector3(0, 0, 0));
            proxy->object->setAngularVelocity(btVector3(0, 0, 0));
        }
        storedVelocity = storedAngularVelocity = Vec3(0);
        pendingForce = pendingTorque = pendingAngularAcceleration = pendingTorqueImpulse = Vec3(0);
        // Set after the velocities are zeroed, because Simulated() turns false with it.
        settings.isKinematic = true;
    } else {
        settings.isKinematic = false;
        // Back before the world noticed: Bullet still holds the body, give it the kept motion.
        if (Simulated()) {
            proxy->object->setLinearVelocity(ToBt(storedVelocity));
            proxy->object->setAngularVelocity(ToBt(storedAngularVelocity));
            proxy->object->activate(true);
            storedVelocity = storedAngularVelocity = Vec3(0);
        }
    }
    if (world) world->impl->BodyChanged(*this);
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (settings.isKinematic) return;
    const float mass = std::max(settings.mass, kMinMass);
    switch (mode) {
        case ForceMode::Force:
            pendingForce += force;
            break;
        case ForceMode::Acceleration:
            // Mass 2 and acceleration 3 make a force of 6, which Bullet divides by the mass again.
            pendingForce += force * mass;
            break;
        case ForceMode::Impulse:
            if (Simulated()) {
                proxy->object->applyCentralImpulse(ToBt(force));
                proxy->object->activate(true);
            } else {
                // There is no simulated object to push, so the impulse becomes velocity here: 10
                // on a mass of 2 adds 5.
                storedVelocity += force / mass;
            }
            break;
        case ForceMode::VelocityChange:
            SetVelocity(Velocity() + force);
            break;
    }
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (settings.isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            pendingTorque += torque;
            break;
        case ForceMode::Acceleration:
            pendingAngularAcceleration += torque;
            break;
        case ForceMode::Impulse:
            if (Simulated()) {
                proxy->object->applyTorqueImpulse(ToBt(torque));
                proxy->object->activate(true);
            } else {
                // Turning this into spin needs the inertia kept by Bullet's object, so it waits
                // for ApplyPending.
                pendingTorqueImpulse += torque;
            }
            break;
        case ForceMode::VelocityChange:
            SetAngularVelocity(AngularVelocity() + torque);
            break;
    }
}

void RigidBody::AddExplosionForce(float force, Vec3 position, float radius, float upwards, ForceMode mode) {
    const Vec3 centre =
        Simulated() ? ToGlm(proxy->object->getCenterOfMassPosition()) : GetTransform()->Position();
    const float distance = glm::length(centre - position);
    if (radius > 0 && distance > radius) return;
    // Falls linearly to nothing at the edge: force 100, radius 10 and distance 4 leave 60. A
    // radius of zero or less means no limit and no falloff.
    const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    // The blast seems to come from below its centre, so it lifts what it pushes.
    const Vec3 away = centre - (position - Vec3(0, upwards, 0));
    // With the centre at (3, 0, 0), a blast at the origin and upwards 4, away is (3, 4, 0) and dir
    // is (0.6, 0.8, 0). A vanishing length falls back to straight up.
    const float len = glm::length(away);
    const Vec3 dir = len > 1e-6f ? away / len : Vec3(0, 1, 0);
    AddForce(dir * (force * falloff), mode);
}

void RigidBody::SetFreezeRotation(bool x, bool y, bool z) {
    settings.freezeRotationX = x;
    settings.freezeRotationY = y;
    settings.freezeRotationZ = z;
    // Writing the spin back through the setter strips it from axes that have just been frozen.
    SetAngularVelocity(AngularVelocity());
}

// Only the transform is written; at the next Step, Follow sees the new version and places the
// object, which jumps if dynamic and sweeps if kinematic.
void RigidBody::MovePosition(Vec3 position) {
    GetTransform()->SetPosition(position);
}

void RigidBody::MoveRotation(Quat rotation) {
    GetTransform()->SetRotation(rotation);
}

bool RigidBody::IsSleeping() const {
    return Simulated() && !proxy->object->isActive();
}

}  // namespace Engine
