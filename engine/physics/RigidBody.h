// A simulated body on the object that moves. Dynamic bodies are driven by Bullet and write
// their pose back to the transform after each step; kinematic ones follow their transform.
// Colliders on the object and on its children make up the body's shape.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {
class PhysicsWorld;
class PhysicsWorldImpl;
struct PhysicsProxy;

class RigidBody : public Behaviour {
  public:
    ~RigidBody() override;

    // Read when the body joins the world; later edits are picked up at the next step, but the
    // setters below are the way to change them (they also keep velocities consistent).
    RigidBodySettings settings;

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;  // radians per second
    void SetAngularVelocity(Vec3 velocity);

    bool IsKinematic() const { return settings.isKinematic; }
    // Becoming kinematic stops the body; a velocity set while kinematic is what it starts
    // with when it becomes dynamic again (pausing keeps the velocity itself).
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return settings.useGravity; }
    void SetUseGravity(bool use) { settings.useGravity = use; }
    float Mass() const { return settings.mass; }
    void SetMass(float mass) { settings.mass = mass; }
    float Drag() const { return settings.drag; }
    void SetDrag(float drag) { settings.drag = drag; }
    float AngularDrag() const { return settings.angularDrag; }
    void SetAngularDrag(float drag) { settings.angularDrag = drag; }

    // Forces act on the centre of mass; kinematic bodies ignore them.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    // A push away from `position` that falls off linearly to nothing at `radius` (0: no
    // fall-off); `upwards` lowers the apparent centre of the blast to lift the body.
    void AddExplosionForce(float force, Vec3 position, float radius, float upwards = 0,
                           ForceMode mode = ForceMode::Force);

    void SetFreezeRotation(bool x, bool y, bool z);
    // Moves the transform; a kinematic body sweeps there during the next step (carrying what
    // rests on it), a dynamic one is placed there.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsWorld;
    friend class PhysicsWorldImpl;
    // True when Bullet holds the body's motion (in the world, dynamic on both sides).
    bool Simulated() const;

    PhysicsWorld* world = nullptr;
    PhysicsProxy* proxy = nullptr;
    bool registered = false;
    bool syncQueued = false;
    RigidBodySettings applied;
    // Motion while Bullet does not hold it (not yet in the world, or kinematic).
    Vec3 storedVelocity{0};
    Vec3 storedAngularVelocity{0};
    // Spread-over-a-step pushes, handed to Bullet just before the next step.
    Vec3 pendingForce{0};
    Vec3 pendingTorque{0};
    Vec3 pendingAngularAcceleration{0};
    Vec3 pendingTorqueImpulse{0};
};
}  // namespace Engine
