// The physics world's structure: colliders and bodies joining and leaving, and the Bullet
// proxies built, converted and recycled for them. Stepping and contacts: PhysicsWorldImplStep.cpp.
#include "engine/physics/PhysicsWorldImpl.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "engine/core/GameObject.h"
#include "engine/core/Headroom.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsDetail.h"
#include "engine/physics/PhysicsMemory.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {
using namespace PhysicsDetail;

// Takes the place of Bullet's own group and mask test. Bullet asks when two boxes start to overlap
// and then keeps the pair, so a change to anything ShouldMeet reads must reinsert the object to be
// asked again.
bool PhysicsPairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const PhysicsProxy* pa = ProxyOf(static_cast<btCollisionObject*>(a->m_clientObject));
    const PhysicsProxy* pb = ProxyOf(static_cast<btCollisionObject*>(b->m_clientObject));
    return pa && pb && impl->ShouldMeet(*pa, *pb);
}

PhysicsWorldImpl::PhysicsWorldImpl(PhysicsWorld& w)
    : owner(w), dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration) {
    // Installed when the program started (the members above allocated through it already);
    // naming it here keeps its file, and so its start-up installer, in every program with physics.
    PhysicsMemory::Install();
    gCalculateCombinedFrictionCallback = &AverageFriction;
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
    filter.impl = this;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Static colliders refresh their boxes only when they move (see Place).
    world.setForceUpdateAllAabbs(false);
    world.setGravity(ToBt(gravity));
    layerMasks.fill(~0u);
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
    for (auto& p : proxies) RemoveFromWorld(*p);
    for (auto& p : dormantProxies) RemoveFromWorld(*p);
    for (Collider* c : colliders) {
        c->world = nullptr;
        c->proxy = nullptr;
        c->registered = false;
        c->syncQueued = false;
    }
    for (RigidBody* b : bodies) {
        b->world = nullptr;
        b->proxy = nullptr;
        b->registered = false;
        b->syncQueued = false;
    }
    proxies.clear();
}

// ---- joining and leaving ---------------------------------------------------------------

void PhysicsWorldImpl::QueueCollider(Collider& c) {
    structureDirty = true;
    // The flag keeps a collider in the queue at most once, however many changes it sees before the
    // next sync.
    if (c.syncQueued) return;
    c.syncQueued = true;
    dirtyColliders.push_back(&c);
}

void PhysicsWorldImpl::QueueBody(RigidBody& b) {
    structureDirty = true;
    if (b.syncQueued) return;
    b.syncQueued = true;
    dirtyBodies.push_back(&b);
}

void PhysicsWorldImpl::Join(Collider& c) {
    if (c.registered) return;
    // A collider is listed from its first join until Forget, not until Leave, so a set world
    // pointer means it is already in the list.
    if (!c.world) colliders.push_back(&c);
    c.world = &owner;
    c.registered = true;
    // Given once and kept through leaving and rejoining, so that the order of reports does not
    // shift when a collider is toggled. Zero means none was given yet.
    if (!c.serial) c.serial = nextSerial++;
    QueueCollider(c);
}

// Takes the collider out of play but keeps its world link. Its proxy stays until the next sync,
// because Bullet or a running report may still be using it.
void PhysicsWorldImpl::Leave(Collider& c) {
    if (!c.registered) return;
    c.registered = false;
    QueueCollider(c);
    // Comes last because exit handlers may enable the collider again. Had they run while
    // `registered` was still true, Join would have returned early and the collider would then have
    // been dropped.
    ReportExits(c);
}

void PhysicsWorldImpl::Forget(Collider& c) {
    c.registered = false;
    std::erase(colliders, &c);
    std::erase(dirtyColliders, &c);
    c.syncQueued = false;
    auto involves = [&c](const Contact& k) { return k.a == &c || k.b == &c; };
    std::erase_if(touching, involves);
    std::erase_if(fresh, involves);
    // Only reached while reporting if something disposed of objects from inside a report.
    for (std::size_t i = dispatchIndex + 1; dispatching && i < events.size(); ++i)
        if (involves(events[i].contact)) events[i].cancelled = true;
    if (c.proxy) {
        PhysicsProxy& p = *c.proxy;
        if (p.dormant) Revive(p);  // to be dropped with the live ones
        p.members[c.memberIndex].collider = nullptr;
        if (p.isBody)
            p.shapeDirty = true;
        else
            p.doomed = true;
        structureDirty = true;
    }
    c.proxy = nullptr;
    c.world = nullptr;
}

void PhysicsWorldImpl::Join(RigidBody& b) {
    if (b.registered) return;
    if (!b.world) bodies.push_back(&b);
    b.world = &owner;
    b.registered = true;
    QueueBody(b);
}

void PhysicsWorldImpl::Leave(RigidBody& b) {
    if (!b.registered) return;
    b.registered = false;
    // A body that comes back starts at rest, as a freshly made one would.
    b.storedVelocity = b.storedAngularVelocity = Vec3(0);
    b.pendingForce = b.pendingTorque = b.pendingAngularAcceleration = b.pendingTorqueImpulse = Vec3(0);
    QueueBody(b);
}

void PhysicsWorldImpl::Forget(RigidBody& b) {
    b.registered = false;
    std::erase(bodies, &b);
    std::erase(dirtyBodies, &b);
    b.syncQueued = false;
    for (auto& p : proxies) {
        if (p->ownerBody != &b) continue;
        p->ownerBody = nullptr;
        if (p->isBody) {
            p->body = nullptr;
            p->doomed = true;
        }
        for (ProxyMember& m : p->members)
            if (m.collider && m.collider->registered) QueueCollider(*m.collider);
    }
    for (auto& p : dormantProxies)
        if (p->ownerBody == &b) p->ownerBody = nullptr;
    b.proxy = nullptr;
    b.world = nullptr;
    structureDirty = true;
}

void PhysicsWorldImpl::Adopt(GameObject& o) {
    // Objects below an inactive one are inactive too, so the whole branch can be skipped.
    if (!o.ActiveInHierarchy()) return;
    for (Behaviour* b : o.Behaviours()) {
        // Behaviours passed over here join later through their own OnEnable. The tests on `world`
        // below leave alone those that already joined.
        if (!b->HasAwoken() || !b->IsEnabled()) continue;
        if (auto* body = dynamic_cast<RigidBody*>(b); body && !body->world) Join(*body);
        if (auto* c = dynamic_cast<Collider*>(b); c && !c->world) Join(*c);
    }
    for (GameObject* child : o.Children()) Adopt(*child);
}

void PhysicsWorldImpl::BodyChanged(RigidBody& b) {
    if (b.registered) QueueBody(b);
}

void PhysicsWorldImpl::ReportExits(Collider& c) {
    auto involves = [&c](const Contact& k) { return k.a == &c || k.b == &c; };
    if (dispatching) {
        // Reports of this step not yet delivered: a pair whose enter never went out does not
        // exit either, and nothing stays in a pair that is gone.
        cancelledEnters.clear();
        for (std::size_t i = dispatchIndex + 1; i < events.size(); ++i) {
            Event& e = events[i];
            if (e.cancelled || !involves(e.contact) || e.type == EventType::Exit) continue;
            if (e.type == EventType::Enter) cancelledEnters.push_back(PairKey(e.contact.sa, e.contact.sb));
            e.cancelled = true;
        }
        for (const Contact& k : touching) {
            if (!involves(k)) continue;
            const auto key = PairKey(k.sa, k.sb);
            if (std::find(cancelledEnters.begin(), cancelledEnters.end(), key) != cancelledEnters.end())
                continue;
            events.push_back({k, EventType::Exit, false});
        }
        std::erase_if(touching, involves);
        return;
    }
    if (stepping) {
        std::erase_if(touching, involves);  // nothing reaches behaviours while Bullet steps
        return;
    }
    events.clear();
    for (const Contact& k : touching)
        if (involves(k)) events.push_back({k, EventType::Exit, false});
    std::erase_if(touching, involves);
    if (!events.empty()) Dispatch();
}

// ---- structure -------------------------------------------------------------------------

RigidBody* PhysicsWorldImpl::ResolveBody(const Collider& c) const {
    // Asked when a collider joins, which pooled pieces do all the time: a remembered lookup on
    // every object up the chain would cost heap blocks for each new piece.
    for (const GameObject* o = c.gameObject; o; o = o->Parent()) {
        RigidBody* b = o->GetComponentUnremembered<RigidBody>();
        if (b && b->registered && b->proxy && b->world == &owner) return b;
    }
    return nullptr;
}

void PhysicsWorldImpl::PollChanges() {
    for (Collider* c : colliders) {
        if (!c->registered) continue;
        if (c->isTrigger != c->appliedTrigger || c->gameObject->Parent() != c->seenParent) {
            QueueCollider(*c);
            continue;
        }
        if (c->proxy && !(c->material == c->appliedMaterial)) {
            c->appliedMaterial = c->material;
            ApplyMaterial(*c->proxy);
        }
    }
    for (RigidBody* b : bodies) {
        if (!b->registered || !b->proxy || b->settings == b->applied) continue;
        if (b->settings.isKinematic != b->applied.isKinematic)
            QueueBody(*b);
        else
            ApplyBodySettings(*b->proxy);
    }
}

void PhysicsWorldImpl::Sync() {
    if (!structureDirty || stepping || dispatching) return;

    for (std::size_t i = 0; i < dirtyBodies.size(); ++i) {
        RigidBody& b = *dirtyBodies[i];
        b.syncQueued = false;
        if (!b.registered) {
            if (b.proxy) DropBodyProxy(b);
        } else if (!b.proxy) {
            CreateBodyProxy(b);
        } else if ((b.settings.isKinematic ? ProxyKind::Kinematic : ProxyKind::Dynamic) != b.proxy->kind) {
            ConvertBody(b);
        }
    }
    dirtyBodies.clear();

    for (std::size_t i = 0; i < dirtyColliders.size(); ++i) {
        Collider& c = *dirtyColliders[i];
        c.syncQueued = false;
        if (c.proxy && c.proxy->dormant) {
            if (!c.registered || Wake(c)) continue;
            Revive(*c.proxy);  // built afresh: Detach drops it with the live ones
        } else if (!c.registered && c.proxy && !c.proxy->isBody && c.proxy->inWorld && !c.proxy->doomed) {
            Sleep(c);
            continue;
        }
        Detach(c);
        if (c.registered) Attach(c);
    }
    dirtyColliders.clear();

    for (auto& p : proxies)
        if (!p->doomed && p->shapeDirty) RebuildBodyShape(*p);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < proxies.size(); ++i) {
        std::unique_ptr<PhysicsProxy>& p = proxies[i];
        if (!p->doomed) {
            if (kept != i) proxies[kept] = std::move(p);
            ++kept;
            continue;
        }
        RemoveFromWorld(*p);
        if (p->isBody)
            p.reset();
        else
            spareProxies.push_back(std::move(p));
    }
    proxies.resize(kept);
    if (reinsertAll) {
        reinsertAll = false;
        for (auto& p : proxies) {
            // A dormant proxy has no pairs; waking looks for them under the matrix of then.
            if (p->dormant) continue;
            RemoveFromWorld(*p);
            AddToWorld(*p);
        }
    }
    structureDirty = false;
}

// Builds the Bullet side of a body without putting it in the world yet. The shape is marked dirty,
// so RebuildBodyShape, later in the same sync, gives it its real shape, settings and pose and
// inserts it.
void PhysicsWorldImpl::CreateBodyProxy(RigidBody& b) {
    auto p = std::make_unique<PhysicsProxy>();
    p->isBody = true;
    p->body = &b;
    p->ownerBody = &b;
    p->anchor = b.GetTransform();
    p->layerObject = b.gameObject;
    p->layer = b.gameObject->layer;
    p->kind = b.settings.isKinematic ? ProxyKind::Kinematic : ProxyKind::Dynamic;
    // Bullet needs a shape at construction and for a body with no solid collider. While `empty` is
    // set, ShouldMeet keeps this sphere from touching anything.
    p->placeholder = std::make_unique<btSphereShape>(0.5f);
    // Mass 0 is provisional, as ApplyBodySettings sets the real one. There is no motion state, so
    // poses are copied by hand in Place and WriteBack.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, p->placeholder.get());
    p->object = std::make_unique<btRigidBody>(info);
    p->object->setUserPointer(p.get());
    p->shapeDirty = true;
    p->empty = true;
    if (p->kind == ProxyKind::Dynamic) {
        // From now on Bullet holds the motion: hand it what was given before the body existed.
        p->object->setLinearVelocity(ToBt(b.storedVelocity));
        p->object->setAngularVelocity(ToBt(b.storedAngularVelocity));
        b.storedVelocity = b.storedAngularVelocity = Vec3(0);
    }
    b.proxy = p.get();
    proxies.push_back(std::move(p));

    // Colliders below the body that were static (or on an outer body) now belong to it.
    scratchColliders.clear();
    // Queued here and attached later in the same sync, by which time ResolveBody can find the new
    // proxy.
    b.gameObject->GetComponentsInChildren<Collider>(scratchColliders);
    for (Collider* c : scratchColliders)
        if (c->registered && c->world == &owner) QueueCollider(*c);
}

void PhysicsWorldImpl::DropBodyProxy(RigidBody& b) {
    PhysicsProxy* body = b.proxy;
    // Covers the trigger proxies riding on the body as well as its own, so that all their
    // colliders look for a new owner in this sync.
    for (auto& p : proxies) {
        if (p->ownerBody != &b) continue;
        for (ProxyMember& m : p->members)
            if (m.collider) QueueCollider(*m.collider);
    }
    body->doomed = true;
    body->body = nullptr;
    body->ownerBody = nullptr;
    // The shapes stay with the proxy until it has left the Bullet world.
    for (ProxyMember& m : body->members)
        if (m.collider) {
            // Clearing both directions now means Detach finds nothing to do for these colliders
            // when their turn comes.
            m.collider->proxy = nullptr;
            m.collider = nullptr;
        }
    b.proxy = nullptr;
}

void PhysicsWorldImpl::ConvertBody(RigidBody& b) {
    PhysicsProxy& p = *b.proxy;
    RemoveFromWorld(p);
    p.kind = b.settings.isKinematic ? ProxyKind::Kinematic : ProxyKind::Dynamic;
    ApplyBodySettings(p);
    PlaceAtAnchor(p);
    if (p.kind == ProxyKind::Dynamic) {
        p.object->setLinearVelocity(ToBt(b.storedVelocity));
        p.object->setAngularVelocity(ToBt(b.storedAngularVelocity));
    } else {
        b.storedVelocity = b.storedAngularVelocity = Vec3(0);
    }
    AddToWorld(p);
    for (auto& q : proxies) {
        // A dormant one keeps its old kind, so that waking sees the change and builds it afresh.
        if (q.get() == &p || q->ownerBody != &b || q->dormant) continue;
        q->kind = p.kind;
        RemoveFromWorld(*q);
        AddToWorld(*q);
    }
}

void PhysicsWorldImpl::Detach(Collider& c) {
    if (!c.proxy) return;
    PhysicsProxy& p = *c.proxy;
    p.members[c.memberIndex].collider = nullptr;
    if (p.isBody)
        p.shapeDirty = true;
    else
        p.doomed = true;
    c.proxy = nullptr;
}

ProxyMember PhysicsWorldImpl::MakeMember(Collider& c, std::unique_ptr<btConvexInternalShape> reuse) {
    ProxyMember m;
    m.collider = &c;
    m.dims = ScaledDims(c);
    const int kind = c.Type() == Collider::ShapeType::Sphere ? SPHERE_SHAPE_PROXYTYPE : BOX_SHAPE_PROXYTYPE;
    // A spare shape serves only a collider of the same type; otherwise a new one is made and the
    // spare is freed on return.
    if (reuse && reuse->getShapeType() == kind) {
        Resize(*reuse, c.Type(), m.dims);
        m.shape = std::move(reuse);
    } else {
        m.shape = MakeShape(c.Type(), m.dims);
    }
    // Follow compares these copies with the live collider to decide whether its geometry must be
    // worked out again.
    m.sourceCenter = c.center;
    m.sourceSize = SourceSize(c);
    m.version = c.GetTransform()->Version();
    return m;
}

// What the collider looked like when its proxy was set up, to see later what has changed.
void PhysicsWorldImpl::NoteApplied(Collider& c) {
    c.seenParent = c.gameObject->Parent();
    c.appliedTrigger = c.isTrigger;
    c.appliedMaterial = c.material;
}

btTransform PhysicsWorldImpl::PlaceAtAnchor(PhysicsProxy& p) {
    const btTransform pose = PoseOf(p);
    p.object->setWorldTransform(pose);
    p.object->setInterpolationWorldTransform(pose);
    p.anchorVersion = p.anchor->Version();
    return pose;
}

void PhysicsWorldImpl::Attach(Collider& c) {
    NoteApplied(c);
    RigidBody* body = ResolveBody(c);
    if (body && !c.isTrigger) {
        PhysicsProxy& p = *body->proxy;
        c.memberIndex = static_cast<int>(p.members.size());
        p.members.push_back(MakeMember(c));
        p.shapeDirty = true;
        c.proxy = &p;
        return;
    }
    std::unique_ptr<btRigidBody> spareObject;
    std::unique_ptr<btConvexInternalShape> spareShape;
    std::unique_ptr<PhysicsProxy> p = TakeSpare(spareObject, spareShape);
    p->trigger = c.isTrigger;
    p->ownerBody = body;
    p->kind = body ? body->proxy->kind : ProxyKind::Static;
    p->anchor = c.GetTransform();
    p->layerObject = c.gameObject;
    p->layer = c.gameObject->layer;
    p->members.push_back(MakeMember(c, std::move(spareShape)));
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, p->members[0].shape.get());
    if (spareObject) {
        // Built afresh in its own memory: nothing of the object's last life carries over.
        spareObject->~btRigidBody();
        new (spareObject.get()) btRigidBody(info);
        p->object = std::move(spareObject);
    } else {
        p->object = std::make_unique<btRigidBody>(info);
    }
    p->object->setUserPointer(p.get());
    int flags = p->object->getCollisionFlags();
    if (p->kind == ProxyKind::Static) {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    } else {
        // Colliders riding on a body follow it as kinematic objects.
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        p->object->setActivationState(DISABLE_DEACTIVATION);
    }
    if (p->trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    p->object->setCollisionFlags(flags);
    ApplyMaterial(*p);
    PlaceAtAnchor(*p);
    c.proxy = p.get();
    c.memberIndex = 0;
    AddToWorld(*p);
    proxies.push_back(std::move(p));
}

// What removing the object from the world would do, except that its broadphase proxy stays
// where it is: pooled pieces go and come back all the time, and a proxy made and unmade each
// time costs Bullet a tree insertion and its memory.
void PhysicsWorldImpl::Sleep(Collider& c) {
    PhysicsProxy& p = *c.proxy;
    btRigidBody& o = *p.object;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getBody0() != &o && m->getBody1() != &o) continue;
        const btCollisionObject* other = m->getBody0() == &o ? m->getBody1() : m->getBody0();
        if (!other->isStaticOrKinematicObject()) const_cast<btCollisionObject*>(other)->activate(true);
    }
    // Its pairs go as they would with the proxy; the filter keeps new ones from forming.
    p.dormant = true;
    btBroadphaseProxy* handle = o.getBroadphaseHandle();
    btOverlappingPairCache* pairs = broadphase.getOverlappingPairCache();
    pairs->cleanProxyFromPairs(handle, &dispatcher);
    pairs->removeOverlappingPairsContainingProxy(handle, &dispatcher);
    broadphase.m_needcleanup = true;
    // Parked far below the world, each on a place of its own: the part of the tree that live
    // pieces search stays as small as without it, and parked boxes never overlap each other.
    const float x = static_cast<float>(c.serial % 1024u) * 4.0f;
    const float z = static_cast<float>(c.serial / 1024u) * 4.0f;
    broadphase.setAabb(handle, btVector3(x, kParkDepth, z), btVector3(x + 1, kParkDepth + 1, z + 1),
                       &dispatcher);
    Unlist(o);
    auto at = std::find_if(proxies.begin(), proxies.end(), [&p](const auto& q) { return q.get() == &p; });
    if (at == proxies.end()) return;
    std::rotate(at, at + 1, proxies.end());
    dormantProxies.push_back(std::move(proxies.back()));
    proxies.pop_back();
}

void PhysicsWorldImpl::Revive(PhysicsProxy& p) {
    auto at = std::find_if(dormantProxies.begin(), dormantProxies.end(),
                           [&p](const auto& q) { return q.get() == &p; });
    if (at == dormantProxies.end()) return;
    proxies.push_back(std::move(*at));
    *at = std::move(dormantProxies.back());
    dormantProxies.pop_back();
}

bool PhysicsWorldImpl::Wake(Collider& c) {
    PhysicsProxy& p = *c.proxy;
    RigidBody* body = ResolveBody(c);
    if (body && !c.isTrigger) return false;  // it now joins the body's own shape
    const ProxyKind kind = body ? body->proxy->kind : ProxyKind::Static;
    if (p.ownerBody != body || p.kind != kind || p.trigger != c.isTrigger) return false;

    // As Attach sets up a proxy, on the object it already has.
    NoteApplied(c);
    p.dormant = false;
    p.layer = c.gameObject->layer;
    ProxyMember& m = p.members[0];
    m.dims = ScaledDims(c);
    Resize(*m.shape, c.Type(), m.dims);
    m.sourceCenter = c.center;
    m.sourceSize = SourceSize(c);
    m.version = c.GetTransform()->Version();
    btRigidBody& o = *p.object;
    // Nothing of its last life carries over: what a fresh object would start with.
    o.setLinearVelocity(btVector3(0, 0, 0));
    o.setAngularVelocity(btVector3(0, 0, 0));
    o.setInterpolationLinearVelocity(btVector3(0, 0, 0));
    o.setInterpolationAngularVelocity(btVector3(0, 0, 0));
    o.setHitFraction(1);
    o.setDeactivationTime(0);
    o.forceActivationState(p.kind == ProxyKind::Static ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    ApplyMaterial(p);
    const btTransform pose = PlaceAtAnchor(p);
    Relist(o);
    // A proxy made now would have the newest id, which orders its pairs; it has no pairs to
    // be found by the old one. Then it takes its box and looks for what it overlaps, as a
    // proxy just made does.
    btBroadphaseProxy* handle = o.getBroadphaseHandle();
    handle->m_uniqueId = ++broadphase.m_gid;
    btVector3 low, high;
    o.getCollisionShape()->getAabb(pose, low, high);
    broadphase.setAabbForceUpdate(handle, low, high, &dispatcher);
    // Last in the walk over proxies, where one attached now would be.
    Revive(p);
    return true;
}

void PhysicsWorldImpl::Unlist(btRigidBody& o) {
    world.getNonStaticRigidBodies().remove(&o);
    btCollisionObjectArray& objects = world.getCollisionObjectArray();
    const int index = o.getWorldArrayIndex();
    if (index >= 0 && index < objects.size() && objects[index] == &o) {
        objects.swap(index, objects.size() - 1);
        objects.pop_back();
        if (index < objects.size()) objects[index]->setWorldArrayIndex(index);
    } else {
        objects.remove(&o);
    }
    o.setWorldArrayIndex(-1);
}

void PhysicsWorldImpl::Relist(btRigidBody& o) {
    if (!o.isStaticObject())
        world.getNonStaticRigidBodies().push_back(&o);
    else
        o.setActivationState(ISLAND_SLEEPING);
    btCollisionObjectArray& objects = world.getCollisionObjectArray();
    o.setWorldArrayIndex(objects.size());
    objects.push_back(&o);
}

std::size_t PhysicsWorldImpl::DormantCount() {
    Sync();
    return dormantProxies.size();
}

void PhysicsWorldImpl::ReserveSpares(std::size_t count) {
    spareProxies.reserve(spareProxies.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        auto p = std::make_unique<PhysicsProxy>();
        ProxyMember m;
        // Most colliders are boxes; a sphere taking this spare makes its own shape.
        m.shape = MakeShape(Collider::ShapeType::Box, Vec3(1));
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, m.shape.get());
        p->object = std::make_unique<btRigidBody>(info);
        p->members.push_back(std::move(m));
        spareProxies.push_back(std::move(p));
    }
}

void PhysicsWorldImpl::ReserveHeadroom() {
    // Pieces that leave give their objects back, so the stock only has to grow by what a run
    // found missing, and a quarter more.
    if (takenWithoutSpare > 0) ReserveSpares(WithHeadroom<std::size_t>(takenWithoutSpare, 4));
    takenWithoutSpare = 0;
    PhysicsMemory::ReserveHeadroom();
}

std::unique_ptr<PhysicsProxy> PhysicsWorldImpl::TakeSpare(std::unique_ptr<btRigidBody>& object,
                                                          std::unique_ptr<btConvexInternalShape>& shape) {
    if (spareProxies.empty()) {
        ++takenWithoutSpare;
        return std::make_unique<PhysicsProxy>();
    }
    std::unique_ptr<PhysicsProxy> p = std::move(spareProxies.back());
    spareProxies.pop_back();
    object = std::move(p->object);
    if (!p->members.empty()) shape = std::move(p->members.front().shape);
    std::vector<ProxyMember> members = std::move(p->members);
    members.clear();
    *p = PhysicsProxy{};
    p->members = std::move(members);
    return p;
}

void PhysicsWorldImpl::RebuildBodyShape(PhysicsProxy& p) {
    RemoveFromWorld(p);
    p.shapeDirty = false;
    std::erase_if(p.members, [](const ProxyMember& m) { return m.collider == nullptr; });
    for (std::size_t i = 0; i < p.members.size(); ++i)
        p.members[i].collider->memberIndex = static_cast<int>(i);
    p.compound.reset();
    p.offset = Vec3(0);
    p.empty = p.members.empty();
    btCollisionShape* shape = p.placeholder.get();
    if (p.members.size() == 1 && p.members[0].collider->gameObject == p.body->gameObject) {
        // One collider on the body's own object: its centre becomes the body's centre of mass.
        shape = p.members[0].shape.get();
        RefreshMember(p, p.members[0]);
    } else if (!p.members.empty()) {
        p.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(p.members.size()));
        for (ProxyMember& m : p.members) {
            RefreshMember(p, m);
            p.compound->addChildShape(btTransform(ToBt(m.localRotation), ToBt(m.localPosition)),
                                      m.shape.get());
        }
        shape = p.compound.get();
    }
    p.object->setCollisionShape(shape);
    ApplyBodySettings(p);
    ApplyMaterial(p);
    PlaceAtAnchor(p);
    for (ProxyMember& m : p.members) m.version = m.collider->GetTransform()->Version();
    AddToWorld(p);
}

void PhysicsWorldImpl::ApplyBodySettings(PhysicsProxy& p) {
    RigidBody* b = p.body;
    if (!b) return;
    const RigidBodySettings& s = b->settings;
    btRigidBody& o = *p.object;
    const int flags = o.getCollisionFlags();
    o.setFlags(o.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    const Vec3 factor(s.freezeRotationX ? 0.0f : 1.0f, s.freezeRotationY ? 0.0f : 1.0f,
                      s.freezeRotationZ ? 0.0f : 1.0f);
    if (p.kind == ProxyKind::Dynamic) {
        o.setCollisionFlags(flags &
                            ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
        const float mass = std::max(s.mass, kMinMass);
        btVector3 inertia(0, 0, 0);
        o.getCollisionShape()->calculateLocalInertia(mass, inertia);
        o.setMassProps(mass, inertia);
        o.updateInertiaTensor();
        o.setGravity(s.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
        o.setDamping(Damping(s.drag), Damping(s.angularDrag));
        o.setAngularFactor(ToBt(factor));
        o.setAngularVelocity(o.getAngularVelocity() * ToBt(factor));
        o.setSleepingThresholds(kSleepLinear, kSleepAngular);
        // A body that moves more than half its size in one step is swept instead of placed,
        // so a fast fall stops on a thin box rather than passing through it.
        btVector3 centre;
        btScalar radius = 0;
        o.getCollisionShape()->getBoundingSphere(centre, radius);
        o.setCcdMotionThreshold(radius * 0.5f);
        o.setCcdSweptSphereRadius(radius * 0.8f);
        if (o.getActivationState() == DISABLE_DEACTIVATION) o.forceActivationState(ACTIVE_TAG);
        o.activate(true);
    } else {
        o.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        o.setMassProps(0, btVector3(0, 0, 0));
        o.updateInertiaTensor();
        o.setLinearVelocity(btVector3(0, 0, 0));
        o.setAngularVelocity(btVector3(0, 0, 0));
        o.forceActivationState(DISABLE_DEACTIVATION);
    }
    b->applied = s;
}

void PhysicsWorldImpl::ApplyMaterial(PhysicsProxy& p) {
    // Bullet has one material per object: a body takes its first collider's.
    const Collider* c = p.members.empty() ? nullptr : p.members[0].collider;
    const PhysicsMaterial m = c ? c->material : PhysicsMaterial{};
    p.object->setFriction(m.friction);
    p.object->setRestitution(m.bounciness);
}
}  // namespace Engine
