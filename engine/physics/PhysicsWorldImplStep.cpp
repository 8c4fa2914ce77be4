// The physics world's step: poses in and out of Bullet, the touching pairs of each step
// diffed into enter/stay/exit reports and delivered after it, and the queries and settings.
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsDetail.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {
using namespace PhysicsDetail;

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
    // Recorded even when nothing was resized: Follow compares these two exactly, and stale values
    // would send it through here at every step.
    m.sourceCenter = c.center;
    m.sourceSize = SourceSize(c);
    // Without a body the centre is no part of the shape; PoseOf reads it afresh, so only the size
    // counts as a change.
    if (!p.isBody) return changed;
    // A lone collider on the body's own object needs no compound: its scaled centre becomes the
    // offset from anchor to Bullet object. A centre of (0, 1, 0) under a scale of 2 gives (0, 2,
    // 0).
    if (!p.compound && p.members.size() == 1 && c.gameObject == p.body->gameObject) {
        const Vec3 offset = t.LossyScale() * c.center;
        if (!Near(offset, p.offset)) {
            p.offset = offset;
            changed = true;
        }
        return changed;
    }
    // Otherwise the member is placed relative to the anchor by rotation and position alone. An
    // unrotated body at (5, 0, 0) and a collider centre at (5, 2, 0) give (0, 2, 0).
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

// For a body the offset is turned by the anchor's rotation and added; WriteBack takes the same
// amount off again. Without a body, the collider's centre goes through the full transform, scale
// included.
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
            // Its transform was written but ended where it was (a tween holding a piece still):
            // nothing to place, and no box for the broadphase to take in again.
            if (o.getWorldTransform().getOrigin() == pose.getOrigin() &&
                o.getWorldTransform().getBasis() == pose.getBasis())
                break;
            o.setWorldTransform(pose);
            o.setInterpolationWorldTransform(pose);
            if (p.inWorld) world.updateSingleAabb(&o);
            break;
        case ProxyKind::Kinematic:
            // Bullet derives the sweep velocity from the last pose, so riders are carried along.
            o.setWorldTransform(pose);
            break;
        // Both transforms are set so the jump is not taken for motion, and the body is woken
        // because a sleeping one would hang at its new place. Its velocity stays as it was.
        case ProxyKind::Dynamic:
            o.setWorldTransform(pose);
            o.setInterpolationWorldTransform(pose);
            o.activate(true);
            break;
    }
}

void PhysicsWorldImpl::Follow(PhysicsProxy& p) {
    // Placed when it wakes; until then it is where nothing looks.
    if (p.dormant) return;
    // Leaving and re-entering the world makes the broadphase judge the proxy's pairs again under
    // the new layer; pairs found earlier would otherwise live on.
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
        // The index doubles as the compound's child index, so members and children must keep the
        // same order; a member without a collider is skipped but still holds its slot.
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
        // Has to follow addRigidBody, which gives a dynamic body the world's gravity and would
        // overwrite a body's choice to go without.
        p.object->setGravity(p.body->settings.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
    }
}

void PhysicsWorldImpl::RemoveFromWorld(PhysicsProxy& p) {
    if (!p.inWorld) return;
    // Whatever slept on this object must notice that it is gone.
    const btCollisionObject* self = p.object.get();
    // The search has to come before removeRigidBody, which throws away the manifolds that tell who
    // was touching.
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
        // Forces on a body Bullet does not push are dropped, not saved, so they cannot burst out
        // when it turns dynamic later.
        if (p.kind != ProxyKind::Dynamic) {
            b->pendingForce = b->pendingTorque = b->pendingAngularAcceleration = b->pendingTorqueImpulse =
                Vec3(0);
            continue;
        }
        btRigidBody& o = *p.object;
        // Tested first because activating unconditionally would keep resting bodies from ever
        // falling asleep.
        if (b->pendingForce != Vec3(0) || b->pendingTorque != Vec3(0) ||
            b->pendingAngularAcceleration != Vec3(0) || b->pendingTorqueImpulse != Vec3(0)) {
            o.activate(true);
            // Bullet clears its accumulated forces at the end of the step and the pending sums are
            // zeroed below, so a force acts for one step.
            o.applyCentralForce(ToBt(b->pendingForce));
            o.applyTorque(ToBt(b->pendingTorque));
            o.applyTorqueImpulse(ToBt(b->pendingTorqueImpulse));
            // An angular acceleration needs no inertia: 2 over a dt of 0.02 adds 0.04 to the spin.
            // setAngularVelocity does not apply the angular factor, so it is multiplied in here to
            // keep locked axes still.
            o.setAngularVelocity(o.getAngularVelocity() +
                                 ToBt(b->pendingAngularAcceleration * dt) * o.getAngularFactor());
            b->pendingForce = b->pendingTorque = b->pendingAngularAcceleration = b->pendingTorqueImpulse =
                Vec3(0);
        }
    }
}

void PhysicsWorldImpl::Step(float dt) {
    // The negated test also turns away a NaN dt. A report handler that calls Step gets nothing,
    // since the event list is being walked.
    if (!(dt > 0) || stepping || dispatching) return;
    PollChanges();
    Sync();
    for (auto& p : proxies) Follow(*p);
    ApplyPending(dt);
    // Dynamic velocities are sampled before the solver changes them, so reports carry the speed of
    // the impact and not of the bounce. Gravity and forces of this step are not in it yet.
    for (auto& p : proxies)
        p->stepVelocity = p->kind == ProxyKind::Dynamic ? ToGlm(p->object->getLinearVelocity()) : Vec3(0);

    stepping = true;
    // Zero substeps makes Bullet take one step of exactly dt, with no leftover time carried to the
    // next call.
    world.stepSimulation(dt, 0, dt);
    stepping = false;

    WriteBack();
    // Kinematic velocities can only be read now, because Bullet derives them from the pose change
    // inside the step.
    for (auto& p : proxies)
        if (p->kind == ProxyKind::Kinematic) p->stepVelocity = ToGlm(p->object->getLinearVelocity());
    CollectContacts();
    Diff();
    Dispatch();
    Sync();
}

void PhysicsWorldImpl::StepBulletOnly(float dt) {
    if (!(dt > 0) || stepping || dispatching) return;
    stepping = true;
    world.stepSimulation(dt, 0, dt);
    stepping = false;
}

void PhysicsWorldImpl::WriteBack() {
    for (auto& pp : proxies) {
        PhysicsProxy& p = *pp;
        if (!p.isBody || !p.body || p.kind != ProxyKind::Dynamic || !p.object->isActive()) continue;
        const btTransform& pose = p.object->getWorldTransform();
        const Quat r = ToGlm(pose.getRotation());
        Transform& t = *p.anchor;
        // Bullet's origin lies the turned offset away from the anchor, so that comes off again: an
        // origin of (0, 5, 0) with an offset of (0, 2, 0) and no rotation puts the anchor at (0,
        // 3, 0).
        t.SetPosition(ToGlm(pose.getOrigin()) - r * p.offset);
        t.SetRotation(r);
        // Without this, Follow would take our own write for a move by game code, place the body
        // again and wake it at every step.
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
        // Points farther apart than kTouchDistance do not count as touching. Among the rest the
        // smallest distance wins, so -0.03 beats -0.01, being the deeper overlap.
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
        // ShouldMeet is asked again because a manifold may outlive the state under which its pair
        // was let in.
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
        // Ordering by serial gives a pair one identity, whichever way Bullet lists it. If body0's
        // collider has serial 7 and body1's has 3, the latter becomes a, and normal and velocities
        // swap with it.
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
    // Distance is the last key because std::unique keeps the first of equal pairs. The order by
    // serials is also what Diff's merge relies on.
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
    // Walks both sorted lists like a merge. Old pairs 1-2 and 1-4 against fresh pairs 1-2 and 2-3
    // give a stay for 1-2, an exit for 1-4 and an enter for 2-3.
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
            // The pair still touches but turned from solid to trigger or back, so the old kind
            // gets its exit and the new kind its enter.
            events.push_back({touching[i++], EventType::Exit, false});
            enters.push_back({fresh[j++], EventType::Enter, false});
        } else {
            stays.push_back({fresh[j++], EventType::Stay, false});
            ++i;
        }
    }
    events.insert(events.end(), enters.begin(), enters.end());
    events.insert(events.end(), stays.begin(), stays.end());
    // Done before Dispatch, so touching already describes this step while handlers run.
    touching.swap(fresh);
}

void PhysicsWorldImpl::Dispatch() {
    dispatching = true;
    // The size is read each round, so appended events go out in this same pass; the cancelled flag
    // is checked last, so an earlier handler can still stop a later report.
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
    // Fills one or two entries and returns how many; a body on the collider's own object is not
    // listed twice.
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
    // The velocity is the other side's as seen by the receiver, and the normal points at the
    // receiver. If a falls at (0, -5, 0) onto a resting b, a is told (0, 5, 0) and b is told (0,
    // -5, 0).
    const Collision toA{k.b, k.b->gameObject, k.point, k.normal, k.velocityB - k.velocityA};
    const int na = Receivers(*k.a, receivers);
    for (int r = 0; r < na; ++r) ForEachBehaviour(receivers[r], [&](Behaviour& b) { send(b, toA); });
    const Collision toB{k.a, k.a->gameObject, k.point, -k.normal, k.velocityA - k.velocityB};
    const int nb = Receivers(*k.b, receivers);
    for (int r = 0; r < nb; ++r) ForEachBehaviour(receivers[r], [&](Behaviour& b) { send(b, toB); });
}

// ---- queries and settings --------------------------------------------------------------

bool PhysicsWorldImpl::ShouldMeet(const PhysicsProxy& a, const PhysicsProxy& b) const {
    if (a.empty || b.empty || a.doomed || b.doomed || a.dormant || b.dormant) return false;
    // Colliders of one body do not meet each other; a null owner on both sides does not count as a
    // match.
    if (a.ownerBody && a.ownerBody == b.ownerBody) return false;
    if (!LayersCollide(a.layer, b.layer)) return false;
    // Triggers notice anything that moves; solid contacts need something Bullet pushes.
    if (a.trigger || b.trigger) return a.kind != ProxyKind::Static || b.kind != ProxyKind::Static;
    return a.kind == ProxyKind::Dynamic || b.kind == ProxyKind::Dynamic;
}

bool PhysicsWorldImpl::LayersCollide(int a, int b) const {
    // Layers outside the table's 0 to 31 collide with everything, and SetLayerCollision ignores
    // them.
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
    return (layerMasks[a] >> b) & 1u;
}

void PhysicsWorldImpl::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    if (LayersCollide(a, b) == collide) return;
    if (collide) {
        // Both rows are written because LayersCollide reads only row a: layers 2 and 5 touch bit 5
        // of row 2 and bit 2 of row 5.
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
    // Bullet hands the new gravity to active bodies here, whatever their useGravity says, so the
    // loop has to come after: it zeroes the exempt ones again and reaches the sleeping ones.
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
// Keeps the closest acceptable hit of a ray. needsCollision rules out whole proxies before their
// shapes are tested; addSingleResult rules out single colliders, since members of a compound can
// differ in layer.
struct RayCallback : btCollisionWorld::RayResultCallback {
    int layerMask = ~0;
    bool hitTriggers = true;
    Collider* collider = nullptr;
    const PhysicsProxy* proxy = nullptr;
    btVector3 normal{0, 0, 0};

    bool needsCollision(btBroadphaseProxy* bp) const override {
        const PhysicsProxy* p = ProxyOf(static_cast<btCollisionObject*>(bp->m_clientObject));
        return p && !p->doomed && !p->dormant && !p->empty && (hitTriggers || !p->trigger);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const PhysicsProxy* p = ProxyOf(r.m_collisionObject);
        // For a compound Bullet passes the child index in the triangle field; a plain shape brings
        // no shape info and gets -1.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = p ? p->MemberAt(child) : nullptr;
        // Rejecting leaves the closest fraction alone, so a masked-out collider does not hide what
        // lies behind it. The & 31 keeps the shift in range: layer 33 is tested as bit 1.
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
        // The fraction is of the ray's own length and dir is a unit vector: a direction of (0, 0,
        // 4) with a reach of 10 and a fraction of 0.25 gives a distance of 2.5.
        hit->distance = cb.m_closestHitFraction * reach;
        hit->point = origin + dir * hit->distance;
        hit->normal = glm::normalize(ToGlm(cb.normal));
        hit->collider = cb.collider;
        hit->rigidBody = cb.proxy->ownerBody;
    }
    return true;
}
}  // namespace Engine
