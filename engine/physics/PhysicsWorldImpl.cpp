#include "engine/physics/PhysicsWorldImpl.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {
namespace {
// Bullet keeps points a little apart from the surfaces; only these count as touching.
constexpr float kTouchDistance = 0.001f;
constexpr float kMinDimension = 1e-4f;
constexpr float kBoxMargin = 0.04f;
constexpr float kMinMass = 1e-4f;
// Bullet's defaults put a slowly rolling ball to sleep; these are closer to what a game expects.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;
constexpr float kRayInfinity = 1e5f;
constexpr float kEpsilon = 1e-5f;

btVector3 ToBt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
Vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
Quat ToGlm(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

// The surfaces of a pair mix like averages, so a bouncy ball on a dead floor bounces half.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

// Drag is "per second" for game code; Bullet damps by a fraction per second, compounded.
float Damping(float perSecond) {
    return perSecond <= 0 ? 0.0f : std::clamp(1.0f - std::exp(-perSecond), 0.0f, 1.0f);
}

bool Near(const Vec3& a, const Vec3& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(kEpsilon)));
}
bool Near(const Quat& a, const Quat& b) {
    return std::abs(glm::dot(a, b)) >= 1.0f - kEpsilon;
}

Vec3 SourceSize(const Collider& c) {
    if (c.Type() == Collider::ShapeType::Box) return static_cast<const BoxCollider&>(c).size;
    return Vec3(static_cast<const SphereCollider&>(c).radius);
}

Vec3 ScaledDims(const Collider& c) {
    const Vec3 s = glm::abs(c.GetTransform()->LossyScale());
    if (c.Type() == Collider::ShapeType::Box) {
        return glm::max(glm::abs(static_cast<const BoxCollider&>(c).size) * 0.5f * s, Vec3(kMinDimension));
    }
    const float r = std::abs(static_cast<const SphereCollider&>(c).radius) * std::max({s.x, s.y, s.z});
    return Vec3(std::max(r, kMinDimension));
}

// Sizes shapes in place, so a scaling ball keeps its Bullet object and its contacts.
void Resize(btConvexInternalShape& shape, Collider::ShapeType type, const Vec3& dims) {
    if (type == Collider::ShapeType::Sphere) {
        static_cast<btSphereShape&>(shape).setUnscaledRadius(dims.x);
        return;
    }
    // A margin larger than the box would turn it inside out.
    const float margin = std::min(kBoxMargin, 0.2f * std::min({dims.x, dims.y, dims.z}));
    shape.setMargin(margin);
    shape.setImplicitShapeDimensions(ToBt(dims - Vec3(margin)));
}

std::unique_ptr<btConvexInternalShape> MakeShape(Collider::ShapeType type, const Vec3& dims) {
    std::unique_ptr<btConvexInternalShape> shape;
    if (type == Collider::ShapeType::Sphere)
        shape = std::make_unique<btSphereShape>(dims.x);
    else
        shape = std::make_unique<btBoxShape>(ToBt(dims));
    Resize(*shape, type, dims);
    return shape;
}

PhysicsProxy* ProxyOf(const btCollisionObject* o) {
    return static_cast<PhysicsProxy*>(o->getUserPointer());
}

std::uint64_t PairKey(unsigned a, unsigned b) {
    return (std::uint64_t(a) << 32) | b;
}
}  // namespace

bool PhysicsPairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const PhysicsProxy* pa = ProxyOf(static_cast<btCollisionObject*>(a->m_clientObject));
    const PhysicsProxy* pb = ProxyOf(static_cast<btCollisionObject*>(b->m_clientObject));
    return pa && pb && impl->ShouldMeet(*pa, *pb);
}

PhysicsWorldImpl::PhysicsWorldImpl(PhysicsWorld& w)
    : owner(w), dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration) {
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
    if (!c.world) colliders.push_back(&c);
    c.world = &owner;
    c.registered = true;
    if (!c.serial) c.serial = nextSerial++;
    QueueCollider(c);
}

void PhysicsWorldImpl::Leave(Collider& c) {
    if (!c.registered) return;
    c.registered = false;
    QueueCollider(c);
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
    b.proxy = nullptr;
    b.world = nullptr;
    structureDirty = true;
}

void PhysicsWorldImpl::Adopt(GameObject& o) {
    if (!o.ActiveInHierarchy()) return;
    for (Behaviour* b : o.Behaviours()) {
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
    for (const GameObject* o = c.gameObject; o; o = o->Parent()) {
        RigidBody* b = o->GetComponent<RigidBody>();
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
            RemoveFromWorld(*p);
            AddToWorld(*p);
        }
    }
    structureDirty = false;
}

void PhysicsWorldImpl::CreateBodyProxy(RigidBody& b) {
    auto p = std::make_unique<PhysicsProxy>();
    p->isBody = true;
    p->body = &b;
    p->ownerBody = &b;
    p->anchor = b.GetTransform();
    p->layerObject = b.gameObject;
    p->layer = b.gameObject->layer;
    p->kind = b.settings.isKinematic ? ProxyKind::Kinematic : ProxyKind::Dynamic;
    p->placeholder = std::make_unique<btSphereShape>(0.5f);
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
    b.gameObject->GetComponentsInChildren<Collider>(scratchColliders);
    for (Collider* c : scratchColliders)
        if (c->registered && c->world == &owner) QueueCollider(*c);
}

void PhysicsWorldImpl::DropBodyProxy(RigidBody& b) {
    PhysicsProxy* body = b.proxy;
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
    const btTransform pose = PoseOf(p);
    p.object->setWorldTransform(pose);
    p.object->setInterpolationWorldTransform(pose);
    p.anchorVersion = p.anchor->Version();
    if (p.kind == ProxyKind::Dynamic) {
        p.object->setLinearVelocity(ToBt(b.storedVelocity));
        p.object->setAngularVelocity(ToBt(b.storedAngularVelocity));
    } else {
        b.storedVelocity = b.storedAngularVelocity = Vec3(0);
    }
    AddToWorld(p);
    for (auto& q : proxies) {
        if (q.get() == &p || q->ownerBody != &b) continue;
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
    if (reuse && reuse->getShapeType() == kind) {
        Resize(*reuse, c.Type(), m.dims);
        m.shape = std::move(reuse);
    } else {
        m.shape = MakeShape(c.Type(), m.dims);
    }
    m.sourceCenter = c.center;
    m.sourceSize = SourceSize(c);
    m.version = c.GetTransform()->Version();
    return m;
}

void PhysicsWorldImpl::Attach(Collider& c) {
    c.seenParent = c.gameObject->Parent();
    c.appliedTrigger = c.isTrigger;
    c.appliedMaterial = c.material;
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
    const btTransform pose = PoseOf(*p);
    p->object->setWorldTransform(pose);
    p->object->setInterpolationWorldTransform(pose);
    p->anchorVersion = p->anchor->Version();
    c.proxy = p.get();
    c.memberIndex = 0;
    AddToWorld(*p);
    proxies.push_back(std::move(p));
}

std::unique_ptr<PhysicsProxy> PhysicsWorldImpl::TakeSpare(std::unique_ptr<btRigidBody>& object,
                                                          std::unique_ptr<btConvexInternalShape>& shape) {
    if (spareProxies.empty()) return std::make_unique<PhysicsProxy>();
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
    const btTransform pose = PoseOf(p);
    p.object->setWorldTransform(pose);
    p.object->setInterpolationWorldTransform(pose);
    p.anchorVersion = p.anchor->Version();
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

// ---- poses -----------------------------------------------------------------------------

bool PhysicsWorldImpl::RefreshMember(PhysicsProxy& p, ProxyMember& m) {
    const Collider& c = *m.collider;
    const Transform& t = *c.GetTransform();
    bool changed = false;
    const Vec3 dims = ScaledDims(c);
    if (!Near(dims, m.dims)) {
        m.dims = dims;
        Resize(*m.shape, c.Type(), dims);
        changed = true;
    }
    m.sourceCenter = c.center;
    m.sourceSize = SourceSize(c);
    if (!p.isBody) return changed;
    if (!p.compound && p.members.size() == 1 && c.gameObject == p.body->gameObject) {
        const Vec3 offset = t.LossyScale() * c.center;
        if (!Near(offset, p.offset)) {
            p.offset = offset;
            changed = true;
        }
        return changed;
    }
    const Transform& bt = *p.anchor;
    const Quat inv = glm::inverse(bt.Rotation());
    const Vec3 lp = inv * (t.TransformPoint(c.center) - bt.Position());
    const Quat lr = glm::normalize(inv * t.Rotation());
    if (!Near(lp, m.localPosition) || !Near(lr, m.localRotation)) {
        m.localPosition = lp;
        m.localRotation = lr;
        changed = true;
    }
    return changed;
}

btTransform PhysicsWorldImpl::PoseOf(const PhysicsProxy& p) const {
    if (p.isBody) {
        const Quat r = p.anchor->Rotation();
        return btTransform(ToBt(r), ToBt(p.anchor->Position() + r * p.offset));
    }
    const Collider* c = p.members.empty() ? nullptr : p.members[0].collider;
    const Vec3 pos = c ? p.anchor->TransformPoint(c->center) : p.anchor->Position();
    return btTransform(ToBt(p.anchor->Rotation()), ToBt(pos));
}

void PhysicsWorldImpl::Place(PhysicsProxy& p) {
    const btTransform pose = PoseOf(p);
    btRigidBody& o = *p.object;
    switch (p.kind) {
        case ProxyKind::Static:
            o.setWorldTransform(pose);
            o.setInterpolationWorldTransform(pose);
            if (p.inWorld) world.updateSingleAabb(&o);
            break;
        case ProxyKind::Kinematic:
            // Bullet derives the sweep velocity from the last pose, so riders are carried along.
            o.setWorldTransform(pose);
            break;
        case ProxyKind::Dynamic:
            o.setWorldTransform(pose);
            o.setInterpolationWorldTransform(pose);
            o.activate(true);
            break;
    }
}

void PhysicsWorldImpl::Follow(PhysicsProxy& p) {
    if (p.layerObject && p.layerObject->layer != p.layer) {
        p.layer = p.layerObject->layer;
        RemoveFromWorld(p);
        AddToWorld(p);
    }
    const unsigned version = p.anchor->Version();
    const bool moved = version != p.anchorVersion;
    bool reshape = false;
    for (const ProxyMember& m : p.members) {
        if (!m.collider) continue;
        const Collider& c = *m.collider;
        if (c.center != m.sourceCenter || SourceSize(c) != m.sourceSize ||
            c.GetTransform()->Version() != m.version) {
            reshape = true;
            break;
        }
    }
    if (!moved && !reshape) return;
    if (reshape) {
        bool changed = false;
        for (int i = 0; i < static_cast<int>(p.members.size()); ++i) {
            ProxyMember& m = p.members[i];
            if (!m.collider) continue;
            if (RefreshMember(p, m)) {
                changed = true;
                if (p.compound)
                    p.compound->updateChildTransform(
                        i, btTransform(ToBt(m.localRotation), ToBt(m.localPosition)), false);
            }
            m.version = m.collider->GetTransform()->Version();
        }
        if (changed) {
            // Cached points sit where the old surface was and would hold the body up on it.
            const btCollisionObject* self = p.object.get();
            for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
                btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
                if (m->getBody0() == self || m->getBody1() == self) m->clearManifold();
            }
            if (p.compound) p.compound->recalculateLocalAabb();
            if (p.isBody && p.kind == ProxyKind::Dynamic) ApplyBodySettings(p);
            if (p.inWorld) world.updateSingleAabb(p.object.get());
        }
    }
    Place(p);
    p.anchorVersion = version;
}

void PhysicsWorldImpl::AddToWorld(PhysicsProxy& p) {
    if (p.inWorld) return;
    // Bullet would otherwise stop a falling ball a hair above the ground, so the landing
    // (and its report) would come a step later and at the speed of a ball at rest.
    p.object->setContactProcessingThreshold(kTouchDistance);
    world.addRigidBody(p.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    p.inWorld = true;
    if (p.isBody && p.kind == ProxyKind::Dynamic && p.body) {
        p.object->setGravity(p.body->settings.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
    }
}

void PhysicsWorldImpl::RemoveFromWorld(PhysicsProxy& p) {
    if (!p.inWorld) return;
    // Whatever slept on this object must notice that it is gone.
    const btCollisionObject* self = p.object.get();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getBody0() != self && m->getBody1() != self) continue;
        const btCollisionObject* other = m->getBody0() == self ? m->getBody1() : m->getBody0();
        if (!other->isStaticOrKinematicObject()) const_cast<btCollisionObject*>(other)->activate(true);
    }
    world.removeRigidBody(p.object.get());
    p.inWorld = false;
}

// ---- stepping --------------------------------------------------------------------------

void PhysicsWorldImpl::ApplyPending(float dt) {
    for (RigidBody* b : bodies) {
        if (!b->registered || !b->proxy) continue;
        PhysicsProxy& p = *b->proxy;
        if (p.kind != ProxyKind::Dynamic) {
            b->pendingForce = b->pendingTorque = b->pendingAngularAcceleration = b->pendingTorqueImpulse =
                Vec3(0);
            continue;
        }
        btRigidBody& o = *p.object;
        if (b->pendingForce != Vec3(0) || b->pendingTorque != Vec3(0) ||
            b->pendingAngularAcceleration != Vec3(0) || b->pendingTorqueImpulse != Vec3(0)) {
            o.activate(true);
            o.applyCentralForce(ToBt(b->pendingForce));
            o.applyTorque(ToBt(b->pendingTorque));
            o.applyTorqueImpulse(ToBt(b->pendingTorqueImpulse));
            o.setAngularVelocity(o.getAngularVelocity() +
                                 ToBt(b->pendingAngularAcceleration * dt) * o.getAngularFactor());
            b->pendingForce = b->pendingTorque = b->pendingAngularAcceleration = b->pendingTorqueImpulse =
                Vec3(0);
        }
    }
}

void PhysicsWorldImpl::Step(float dt) {
    if (!(dt > 0) || stepping || dispatching) return;
    PollChanges();
    Sync();
    for (auto& p : proxies) Follow(*p);
    ApplyPending(dt);
    for (auto& p : proxies)
        p->stepVelocity = p->kind == ProxyKind::Dynamic ? ToGlm(p->object->getLinearVelocity()) : Vec3(0);

    stepping = true;
    world.stepSimulation(dt, 0, dt);
    stepping = false;

    WriteBack();
    for (auto& p : proxies)
        if (p->kind == ProxyKind::Kinematic) p->stepVelocity = ToGlm(p->object->getLinearVelocity());
    CollectContacts();
    Diff();
    Dispatch();
    Sync();
}

void PhysicsWorldImpl::WriteBack() {
    for (auto& pp : proxies) {
        PhysicsProxy& p = *pp;
        if (!p.isBody || !p.body || p.kind != ProxyKind::Dynamic || !p.object->isActive()) continue;
        const btTransform& pose = p.object->getWorldTransform();
        const Quat r = ToGlm(pose.getRotation());
        Transform& t = *p.anchor;
        t.SetPosition(ToGlm(pose.getOrigin()) - r * p.offset);
        t.SetRotation(r);
        p.anchorVersion = t.Version();
        for (ProxyMember& m : p.members)
            if (m.collider) m.version = m.collider->GetTransform()->Version();
    }
}

void PhysicsWorldImpl::CollectContacts() {
    fresh.clear();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        int best = -1;
        float bestDistance = kTouchDistance;
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const float d = m->getContactPoint(j).getDistance();
            if (d <= bestDistance) {
                bestDistance = d;
                best = j;
            }
        }
        if (best < 0) continue;
        PhysicsProxy* p0 = ProxyOf(m->getBody0());
        PhysicsProxy* p1 = ProxyOf(m->getBody1());
        if (!p0 || !p1 || p0->doomed || p1->doomed || !ShouldMeet(*p0, *p1)) continue;
        const btManifoldPoint& pt = m->getContactPoint(best);
        Collider* c0 = p0->MemberAt(pt.m_index0);
        Collider* c1 = p1->MemberAt(pt.m_index1);
        if (!c0 || !c1 || !c0->registered || !c1->registered) continue;
        Contact k;
        k.trigger = p0->trigger || p1->trigger || c0->isTrigger || c1->isTrigger;
        k.distance = bestDistance;
        k.point = (ToGlm(pt.getPositionWorldOnA()) + ToGlm(pt.getPositionWorldOnB())) * 0.5f;
        const Vec3 n = ToGlm(pt.m_normalWorldOnB);  // from body1 towards body0
        if (c0->serial < c1->serial) {
            k.a = c0, k.b = c1, k.normal = n;
            k.velocityA = p0->stepVelocity, k.velocityB = p1->stepVelocity;
        } else {
            k.a = c1, k.b = c0, k.normal = -n;
            k.velocityA = p1->stepVelocity, k.velocityB = p0->stepVelocity;
        }
        k.sa = k.a->serial;
        k.sb = k.b->serial;
        fresh.push_back(k);
    }
    std::sort(fresh.begin(), fresh.end(), [](const Contact& x, const Contact& y) {
        if (x.sa != y.sa) return x.sa < y.sa;
        if (x.sb != y.sb) return x.sb < y.sb;
        return x.distance < y.distance;
    });
    // Several manifolds can join one pair of colliders; the deepest point speaks for them.
    fresh.erase(std::unique(fresh.begin(), fresh.end(),
                            [](const Contact& x, const Contact& y) { return x.sa == y.sa && x.sb == y.sb; }),
                fresh.end());
}

void PhysicsWorldImpl::Diff() {
    // Exits first: a ball that hops from one plate to the next leaves before it lands.
    events.clear();
    enters.clear();
    stays.clear();
    std::size_t i = 0, j = 0;
    while (i < touching.size() || j < fresh.size()) {
        const bool takeOld = j == fresh.size() ||
                             (i < touching.size() &&
                              PairKey(touching[i].sa, touching[i].sb) < PairKey(fresh[j].sa, fresh[j].sb));
        const bool takeNew =
            i == touching.size() ||
            (j < fresh.size() && PairKey(fresh[j].sa, fresh[j].sb) < PairKey(touching[i].sa, touching[i].sb));
        if (takeOld) {
            events.push_back({touching[i++], EventType::Exit, false});
        } else if (takeNew) {
            enters.push_back({fresh[j++], EventType::Enter, false});
        } else if (touching[i].trigger != fresh[j].trigger) {
            events.push_back({touching[i++], EventType::Exit, false});
            enters.push_back({fresh[j++], EventType::Enter, false});
        } else {
            stays.push_back({fresh[j++], EventType::Stay, false});
            ++i;
        }
    }
    events.insert(events.end(), enters.begin(), enters.end());
    events.insert(events.end(), stays.begin(), stays.end());
    touching.swap(fresh);
}

void PhysicsWorldImpl::Dispatch() {
    dispatching = true;
    for (dispatchIndex = 0; dispatchIndex < events.size(); ++dispatchIndex) {
        if (events[dispatchIndex].cancelled) continue;
        const Event e = events[dispatchIndex];  // reports may append to the list
        Deliver(e);
    }
    events.clear();
    dispatchIndex = 0;
    dispatching = false;
}

namespace {
// The collider's own object hears about its contacts, and so does the body it rides on.
int Receivers(const Collider& c, GameObject* out[2]) {
    int n = 0;
    out[n++] = c.gameObject;
    const RigidBody* body = c.AttachedRigidBody();
    if (body && body->gameObject != c.gameObject) out[n++] = body->gameObject;
    return n;
}

template <typename F>
void ForEachBehaviour(GameObject* o, F&& f) {
    const auto& list = o->Behaviours();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->HasAwoken()) f(*list[i]);
}
}  // namespace

void PhysicsWorldImpl::Deliver(const Event& e) {
    const Contact& k = e.contact;
    GameObject* receivers[2];
    if (k.trigger) {
        auto send = [&e](Behaviour& b, Collider& other) {
            switch (e.type) {
                case EventType::Enter:
                    b.OnTriggerEnter(other);
                    break;
                case EventType::Stay:
                    b.OnTriggerStay(other);
                    break;
                case EventType::Exit:
                    b.OnTriggerExit(other);
                    break;
            }
        };
        const int na = Receivers(*k.a, receivers);
        for (int r = 0; r < na; ++r) ForEachBehaviour(receivers[r], [&](Behaviour& b) { send(b, *k.b); });
        const int nb = Receivers(*k.b, receivers);
        for (int r = 0; r < nb; ++r) ForEachBehaviour(receivers[r], [&](Behaviour& b) { send(b, *k.a); });
        return;
    }
    auto send = [&e](Behaviour& b, const Collision& c) {
        switch (e.type) {
            case EventType::Enter:
                b.OnCollisionEnter(c);
                break;
            case EventType::Stay:
                b.OnCollisionStay(c);
                break;
            case EventType::Exit:
                b.OnCollisionExit(c);
                break;
        }
    };
    const Collision toA{k.b, k.b->gameObject, k.point, k.normal, k.velocityB - k.velocityA};
    const int na = Receivers(*k.a, receivers);
    for (int r = 0; r < na; ++r) ForEachBehaviour(receivers[r], [&](Behaviour& b) { send(b, toA); });
    const Collision toB{k.a, k.a->gameObject, k.point, -k.normal, k.velocityA - k.velocityB};
    const int nb = Receivers(*k.b, receivers);
    for (int r = 0; r < nb; ++r) ForEachBehaviour(receivers[r], [&](Behaviour& b) { send(b, toB); });
}

// ---- queries and settings --------------------------------------------------------------

bool PhysicsWorldImpl::ShouldMeet(const PhysicsProxy& a, const PhysicsProxy& b) const {
    if (a.empty || b.empty || a.doomed || b.doomed) return false;
    if (a.ownerBody && a.ownerBody == b.ownerBody) return false;
    if (!LayersCollide(a.layer, b.layer)) return false;
    // Triggers notice anything that moves; solid contacts need something Bullet pushes.
    if (a.trigger || b.trigger) return a.kind != ProxyKind::Static || b.kind != ProxyKind::Static;
    return a.kind == ProxyKind::Dynamic || b.kind == ProxyKind::Dynamic;
}

bool PhysicsWorldImpl::LayersCollide(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
    return (layerMasks[a] >> b) & 1u;
}

void PhysicsWorldImpl::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    if (LayersCollide(a, b) == collide) return;
    if (collide) {
        layerMasks[a] |= 1u << b;
        layerMasks[b] |= 1u << a;
    } else {
        layerMasks[a] &= ~(1u << b);
        layerMasks[b] &= ~(1u << a);
    }
    // Pairs already found in the broadphase were let in under the old matrix.
    reinsertAll = true;
    structureDirty = true;
}

void PhysicsWorldImpl::SetGravity(Vec3 g) {
    gravity = g;
    world.setGravity(ToBt(g));
    for (auto& p : proxies) {
        if (!p->isBody || !p->body || p->kind != ProxyKind::Dynamic) continue;
        p->object->setGravity(p->body->settings.useGravity ? ToBt(g) : btVector3(0, 0, 0));
        p->object->activate(true);
    }
}

std::size_t PhysicsWorldImpl::BodyCount() {
    Sync();
    return static_cast<std::size_t>(world.getNumCollisionObjects());
}

namespace {
struct RayCallback : btCollisionWorld::RayResultCallback {
    int layerMask = ~0;
    bool hitTriggers = true;
    Collider* collider = nullptr;
    const PhysicsProxy* proxy = nullptr;
    btVector3 normal{0, 0, 0};

    bool needsCollision(btBroadphaseProxy* bp) const override {
        const PhysicsProxy* p = ProxyOf(static_cast<btCollisionObject*>(bp->m_clientObject));
        return p && !p->doomed && !p->empty && (hitTriggers || !p->trigger);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const PhysicsProxy* p = ProxyOf(r.m_collisionObject);
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = p ? p->MemberAt(child) : nullptr;
        if (!c || !c->IsEnabled() || !((layerMask >> (c->gameObject->layer & 31)) & 1))
            return m_closestHitFraction;
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        collider = c;
        proxy = p;
        normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }
};
}  // namespace

bool PhysicsWorldImpl::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit* hit, int layerMask,
                               bool hitTriggers) {
    Sync();
    const float len = glm::length(direction);
    if (!(len > 0) || !(maxDistance > 0)) return false;
    const float reach = std::isfinite(maxDistance) ? std::min(maxDistance, kRayInfinity) : kRayInfinity;
    const Vec3 dir = direction / len;
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * reach);
    RayCallback cb;
    cb.layerMask = layerMask;
    cb.hitTriggers = hitTriggers;
    world.rayTest(from, to, cb);
    if (!cb.collider) return false;
    if (hit) {
        hit->distance = cb.m_closestHitFraction * reach;
        hit->point = origin + dir * hit->distance;
        hit->normal = glm::normalize(ToGlm(cb.normal));
        hit->collider = cb.collider;
        hit->rigidBody = cb.proxy->ownerBody;
    }
    return true;
}
}  // namespace Engine
