// Base of the box and sphere colliders. An enabled collider on an active object takes part in
// the physics world: as part of the nearest enabled RigidBody on its object or an ancestor, or,
// with none, as a static collider that still follows its transform.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {
class GameObject;
class PhysicsWorld;
class RigidBody;
class PhysicsWorldImpl;
struct PhysicsProxy;

class Collider : public Behaviour {
  public:
    enum class ShapeType { Box, Sphere };
    ~Collider() override;

    // Triggers report overlaps (OnTrigger*) and push nothing; solid ones report OnCollision*.
    bool isTrigger = false;
    Vec3 center{0};  // in the object's local space
    PhysicsMaterial material;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value) { isTrigger = value; }
    ShapeType Type() const { return type; }

    // The body this collider moves with: the one it is simulated with while in the world,
    // otherwise the nearest enabled RigidBody on its object or an ancestor.
    RigidBody* AttachedRigidBody() const;
    // Axis-aligned world box around the shape, from the transform as it is now.
    Bounds WorldBounds() const;

    // Subclasses that override these must call the base: they join and leave the world.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    explicit Collider(ShapeType shape) : type(shape) {}

  private:
    friend class PhysicsWorld;
    friend class PhysicsWorldImpl;
    ShapeType type;
    PhysicsWorld* world = nullptr;
    PhysicsProxy* proxy = nullptr;  // the Bullet object this collider is part of
    int memberIndex = 0;
    unsigned serial = 0;  // registration order: keeps contact reports in a stable order
    bool registered = false;
    bool syncQueued = false;
    GameObject* seenParent = nullptr;
    bool appliedTrigger = false;
    PhysicsMaterial appliedMaterial;
};
}  // namespace Engine
