// The rigid-body world: one per Runtime, provided as a subsystem. Each Step runs one Bullet
// step, writes dynamic poses back, and reports contact and trigger enter/stay/exit to the
// behaviours of both objects. Colliders and bodies join and leave by themselves (OnEnable,
// OnDisable); changes made while reporting are applied once the reports are done.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Types.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {
class Collider;
class RigidBody;
class Scene;
class PhysicsWorldImpl;

class PhysicsWorld {
  public:
    static constexpr int kLayerCount = 32;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the current Runtime, or nullptr.
    static PhysicsWorld* Current();

    Vec3 Gravity() const;
    void SetGravity(Vec3 gravity);  // default (0, -9.81, 0)

    // Layers are GameObject::layer values 0..31; every pair collides until told otherwise.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;

    // One fixed step of dt seconds, then the reports of that step. dt <= 0 does nothing; a
    // Step asked for from inside a report is ignored.
    void Step(float dt);
    // Bullet's own step over the bodies as they are, with no poses taken in or written back
    // and no reports: the floor a benchmark compares the engine's step and frame with.
    void StepBulletOnly(float dt);

    // Nearest hit along the ray within maxDistance, on colliders whose object's layer is in
    // layerMask. Poses are those of the last step (or of the last placement of the collider).
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit, int layerMask = ~0);
    bool QueriesHitTriggers() const { return queriesHitTriggers; }
    void SetQueriesHitTriggers(bool value) { queriesHitTriggers = value; }

    // Takes in the live colliders and bodies of a scene built before this world was provided
    // (those built after join by themselves).
    void Adopt(Scene& scene);

    // Bullet objects in the world once pending joins and leaves are applied.
    std::size_t BodyCount() const;
    // Of the colliders switched off, those whose Bullet object waits in the broadphase for
    // them to come back (not counted by BodyCount).
    std::size_t DormantCount() const;

    // Makes ahead the Bullet object and shape of `count` colliders yet to join: clones made
    // between runs leave theirs here, so their first switch-on during play builds nothing. A
    // spare is built afresh in place when taken, so it behaves as a new one would.
    void ReserveSpares(std::size_t count);
    std::size_t SpareCount() const;
    // Between runs: a quarter more spares than the last run found missing, and Bullet's memory
    // for a quarter more than it ever held, so the next run's switch-ons and broadphase growth
    // reach the heap only past every earlier run.
    void ReserveHeadroom();

  private:
    friend class Collider;
    friend class RigidBody;
    friend class PhysicsWorldImpl;
    std::unique_ptr<PhysicsWorldImpl> impl;
    bool queriesHitTriggers = true;
};
}  // namespace Engine
