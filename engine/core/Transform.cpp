/*
 * Keeps local position, rotation and scale as the source of truth and derives world values on
 * demand. Setters end in MarkDirty, which flags this transform and its descendants stale; getters
 * recompute a flagged value through the parent chain and cache it. Below a dormant object the
 * marking stops and is recorded as a debt, so getters on a dormant transform call Settle before
 * they trust their flags.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace Engine {
namespace {
float Wrap360(float degrees) {
    // fmod keeps the sign of its input: 450 gives 90, while -90 stays -90 and becomes 270 below.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // fmod can leave 360 after rounding a tiny negative value.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Transform* Component::GetTransform() const {
    return gameObject ? gameObject->GetTransform() : nullptr;
}

Quat Transform::EulerToQuat(const Vec3& degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    // The rightmost factor acts first, so Z turns before X and X before Y; QuatToEuler relies on
    // this order.
    return qy * qx * qz;
}

Vec3 Transform::QuatToEuler(const Quat& q) {
    // R = Ry * Rx * Rz; glm matrices are column-major, m[col][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float r12 = m[2][1];
    float x, y, z;
    // r12 is -sin(x). Within about a quarter degree of straight up or down, cos(x) nears zero and
    // the atan2 arguments below lose their meaning.
    if (std::abs(r12) < 0.99999f) {
        x = std::asin(-r12);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        x = r12 < 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        // Here Y and Z turn about the same axis, so Y takes the combined turn: (90, 50, 20) reads
        // back as (90, 30, 0), the same rotation.
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

void Transform::SetLocalPosition(const Vec3& p) {
    localPosition = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quat& q) {
    // Normalizing here keeps rounding from building up over repeated Rotate calls.
    localRotation = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const Vec3& s) {
    localScale = s;
    MarkDirty();
}
Vec3 Transform::LocalEulerAngles() const {
    return QuatToEuler(localRotation);
}
void Transform::SetLocalEulerAngles(const Vec3& degrees) {
    SetLocalRotation(EulerToQuat(degrees));
}

const Mat4& Transform::LocalToWorld() const {
    // Must come before the flag test: a change further up may not have reached this transform's
    // flags yet.
    if (dormant) Settle();
    if (stale & StaleWorld) {
        Mat4 local = glm::translate(Mat4(1), localPosition) * glm::mat4_cast(localRotation) *
                     glm::scale(Mat4(1), localScale);
        const Transform* p = Parent();
        world = p ? p->LocalToWorld() * local : local;
        stale &= ~StaleWorld;
    }
    return world;
}

const Mat4& Transform::WorldToLocal() const {
    if (dormant) Settle();
    if (stale & StaleInverse) {
        inverseWorld = glm::inverse(LocalToWorld());
        stale &= ~StaleInverse;
    }
    return inverseWorld;
}

Vec3 Transform::Position() const {
    return Vec3(LocalToWorld()[3]);
}

void Transform::SetPosition(const Vec3& p) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? Vec3(parent->WorldToLocal() * Vec4(p, 1)) : p);
}

Quat Transform::Rotation() const {
    if (dormant) Settle();
    if (stale & StaleRotation) {
        const Transform* p = Parent();
        worldRotation = p ? p->Rotation() * localRotation : localRotation;
        stale &= ~StaleRotation;
    }
    return worldRotation;
}

void Transform::SetRotation(const Quat& q) {
    const Transform* p = Parent();
    // World rotation is parent times local, so the parent's is undone on the left: under a parent
    // turned 90 degrees about Y, a target of 120 stores 30.
    SetLocalRotation(p ? glm::inverse(p->Rotation()) * q : q);
}

void Transform::SetEulerAngles(const Vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}

Vec3 Transform::LossyScale() const {
    if (dormant) Settle();
    if (stale & StaleScale) {
        const Transform* p = Parent();
        // Multiplied per component, without regard to rotation, so under a rotated, unevenly
        // scaled parent it can differ from the scale within the world matrix.
        worldScale = p ? p->LossyScale() * localScale : localScale;
        stale &= ~StaleScale;
    }
    return worldScale;
}

Vec3 Transform::TransformPoint(const Vec3& p) const {
    return Vec3(LocalToWorld() * Vec4(p, 1));
}
Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
    return Vec3(WorldToLocal() * Vec4(p, 1));
}
Vec3 Transform::TransformDirection(const Vec3& d) const {
    return Rotation() * d;
}

void Transform::Rotate(const Vec3& eulerDegrees) {
    // Multiplying on the right turns about the transform's own axes, not the parent's.
    SetLocalRotation(localRotation * EulerToQuat(eulerDegrees));
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (!gameObject) return;
    gameObject->SetParent(parent ? parent->gameObject : nullptr, keepWorld);
}

void Transform::MarkSelf() {
    stale = StaleAll;
    // Bumped even when the flags were already set, since readers compare versions rather than
    // flags.
    ++version;
    OnTransformChanged();
}

void Transform::MarkChild(Transform& child) {
    if (!child.dormant || child.isRect) {
        child.MarkDirty();
        return;
    }
    child.MarkSelf();
    // Set without looking whether there are children: that would reach into the object, on
    // every frame, for each dormant piece under a moving one.
    child.owesChildren = true;
}

void Transform::MarkDirty() {
    MarkSelf();
    // The loop below tells the children now, which also covers any older debt.
    owesChildren = false;
    if (!gameObject) return;
    for (GameObject* child : gameObject->Children()) MarkChild(*child->GetTransform());
}

// A dormant, non-rect child is marked and then owes its own children, so a debt moves down one
// level per call.
void Transform::PayChildren() const {
    if (!owesChildren) return;
    owesChildren = false;
    if (!gameObject) return;
    // Logically const: what is paid is what a read would have found already done.
    auto* self = const_cast<Transform*>(this);
    for (GameObject* child : gameObject->Children()) self->MarkChild(*child->GetTransform());
}

void Transform::Settle() const {
    // Only switched-off objects owe, so the walk up ends at the first live one.
    const Transform* p = parentTransform;
    if (!p || !p->dormant) return;
    // The parent must be settled first, because that may be what gives it a debt to pay. With live
    // A above dormant B, C and D, reading D makes B pay C, then C pay D.
    p->Settle();
    p->PayChildren();
}
}  // namespace Engine
