// The machinery behind PhysicsWorld: the Bullet world, the proxies of colliders and bodies,
// and the touching-pair bookkeeping that turns each step's manifolds into enter/stay/exit
// reports. Internal to engine/physics.
#pragma once
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Types.h"
#include "engine/physics/PhysicsProxy.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {
class Collider;
class GameObject;
class PhysicsWorld;
class RigidBody;
class PhysicsWorldImpl;

// Decides in the broadphase which proxies may meet, so that filtered pairs cost nothing.
struct PhysicsPairFilter : btOverlapFilterCallback {
    const PhysicsWorldImpl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

class PhysicsWorldImpl {
  public:
    explicit PhysicsWorldImpl(PhysicsWorld& owner);
    ~PhysicsWorldImpl();
    PhysicsWorldImpl(const PhysicsWorldImpl&) = delete;
    PhysicsWorldImpl& operator=(const PhysicsWorldImpl&) = delete;

    void Join(Collider& c);
    void Leave(Collider& c);   // reports the collider's exits
    void Forget(Collider& c);  // drops every reference, reports nothing
    void Join(RigidBody& b);
    void Leave(RigidBody& b);
    void Forget(RigidBody& b);
    void BodyChanged(RigidBody& b);
    void Adopt(GameObject& o);

    void Step(float dt);
    void StepBulletOnly(float dt);
    void Sync();
    bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit, int layerMask,
                 bool hitTriggers);
    std::size_t BodyCount();
    std::size_t DormantCount();
    void ReserveSpares(std::size_t count);
    std::size_t SpareCount() const { return spareProxies.size(); }
    void ReserveHeadroom();

    Vec3 Gravity() const { return gravity; }
    void SetGravity(Vec3 g);
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    bool ShouldMeet(const PhysicsProxy& a, const PhysicsProxy& b) const;

  private:
    struct Contact {
        Collider* a = nullptr;  // the lower registration serial
        Collider* b = nullptr;
        unsigned sa = 0, sb = 0;
        bool trigger = false;
        float distance = 0;
        Vec3 point{0};
        Vec3 normal{0};  // from b towards a
        Vec3 velocityA{0}, velocityB{0};
    };
    enum class EventType : std::uint8_t { Enter, Stay, Exit };
    struct Event {
        Contact contact;
        EventType type = EventType::Enter;
        bool cancelled = false;
    };

    void QueueCollider(Collider& c);
    void QueueBody(RigidBody& b);
    void PollChanges();
    RigidBody* ResolveBody(const Collider& c) const;
    void CreateBodyProxy(RigidBody& b);
    void DropBodyProxy(RigidBody& b);
    void ConvertBody(RigidBody& b);
    void Detach(Collider& c);
    void Attach(Collider& c);
    // A switched-off collider's own proxy stays in the broadphase, filtered out; Wake brings it
    // back as Attach would have built it, or says no when it must be built afresh (it now
    // rides on another body, or changed between solid and trigger).
    void Sleep(Collider& c);
    bool Wake(Collider& c);
    // Bullet's lists of objects it steps, which a dormant object is taken out of.
    void Unlist(btRigidBody& object);
    void Relist(btRigidBody& object);
    // Moves a dormant proxy back among the live ones, last in their walk.
    void Revive(PhysicsProxy& p);
    void RebuildBodyShape(PhysicsProxy& p);
    void ApplyBodySettings(PhysicsProxy& p);
    void ApplyMaterial(PhysicsProxy& p);
    // `reuse` is a shape from a spare proxy: kept and resized when it is of the collider's kind.
    ProxyMember MakeMember(Collider& c, std::unique_ptr<btConvexInternalShape> reuse = nullptr);
    // A fresh single-collider proxy, made from a spare when there is one; `object` and `shape`
    // then hold the spare's Bullet object and shape, to be built afresh in place.
    std::unique_ptr<PhysicsProxy> TakeSpare(std::unique_ptr<btRigidBody>& object,
                                            std::unique_ptr<btConvexInternalShape>& shape);
    bool RefreshMember(PhysicsProxy& p, ProxyMember& m);
    btTransform PoseOf(const PhysicsProxy& p) const;
    // The object set at its anchor's pose, both ends of the step's interpolation; the pose.
    btTransform PlaceAtAnchor(PhysicsProxy& p);
    static void NoteApplied(Collider& c);
    void Place(PhysicsProxy& p);
    void Follow(PhysicsProxy& p);
    void AddToWorld(PhysicsProxy& p);
    void RemoveFromWorld(PhysicsProxy& p);
    void ApplyPending(float dt);
    void WriteBack();
    void CollectContacts();
    void Diff();
    void Dispatch();
    void Deliver(const Event& e);
    void ReportExits(Collider& c);

    PhysicsWorld& owner;
    PhysicsPairFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;

    Vec3 gravity{0, -9.81f, 0};
    std::array<std::uint32_t, 32> layerMasks{};

    std::vector<Collider*> colliders;  // every collider that knows this world
    std::vector<RigidBody*> bodies;
    std::vector<std::unique_ptr<PhysicsProxy>> proxies;
    // Single-collider proxies that left the world: pooled pieces leave and come back all the
    // time, and keeping their Bullet objects spares the heap a rebuild each time.
    std::vector<std::unique_ptr<PhysicsProxy>> spareProxies;
    std::size_t takenWithoutSpare = 0;  // since the last headroom
    // Proxies of switched-off colliders, kept apart so that the walks of every step pass over
    // the live ones only (pools leave hundreds of them switched off).
    std::vector<std::unique_ptr<PhysicsProxy>> dormantProxies;
    std::vector<Collider*> dirtyColliders;
    std::vector<RigidBody*> dirtyBodies;
    std::vector<Collider*> scratchColliders;
    bool structureDirty = false;
    bool reinsertAll = false;
    unsigned nextSerial = 1;

    std::vector<Contact> touching;  // pairs in contact after the last step, sorted by serials
    std::vector<Contact> fresh;
    std::vector<Event> events;
    std::vector<Event> enters, stays;
    std::vector<std::uint64_t> cancelledEnters;
    std::size_t dispatchIndex = 0;
    bool stepping = false;
    bool dispatching = false;
};
}  // namespace Engine
