// Position, rotation and scale relative to the parent, with the world matrix derived lazily.
// Rotations follow the engine's convention: Euler angles in degrees applied Z, then X, then Y,
// read back in 0..360.
#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace Engine {
class Transform : public Component {
  public:
    Transform() = default;

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vec3& p);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quat& q);
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(const Vec3& s);
    Vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vec3& degrees);

    Vec3 Position() const;
    void SetPosition(const Vec3& p);
    Quat Rotation() const;
    void SetRotation(const Quat& q);
    void SetEulerAngles(const Vec3& degrees);
    Vec3 LossyScale() const;

    const Mat4& LocalToWorld() const;
    const Mat4& WorldToLocal() const;
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const;
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    void Translate(const Vec3& delta) { SetLocalPosition(localPosition + delta); }
    void Rotate(const Vec3& eulerDegrees);

    // Kept by the object whenever its parent changes: read on every step up a chain.
    Transform* Parent() const { return parentTransform; }
    // keepWorld true keeps the world pose; false keeps the local values under the new parent.
    void SetParent(Transform* parent, bool keepWorld = true);

    static Quat EulerToQuat(const Vec3& degrees);
    static Vec3 QuatToEuler(const Quat& q);

    // Called whenever this transform or an ancestor changed; layout boxes listen here. Below
    // a switched-off object the call for an ancestor's change may come late: when the object
    // is next read, or switched on.
    virtual void OnTransformChanged() {}
    void MarkDirty();

    // Bumped on every change to this transform or an ancestor; renderers and physics compare it.
    // Under a switched-off object several changes above may show as one.
    unsigned Version() const {
        if (dormant) Settle();
        return version;
    }

    // A layout box (RectTransform): lets the UI tell its own kind apart without a cast.
    bool IsRect() const { return isRect; }

    // The parent link was cut without a change (an object taken apart at its disposal): the
    // rotation and scale read along the chain are read along the new one. The world matrix
    // stays as it was last worked out, as it always has there.
    void ParentCutSilently() { stale |= StaleRotation | StaleScale; }

  protected:
    friend class GameObject;
    friend class Scene;
    explicit Transform(bool rect) : isRect(rect) {}
    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};

  private:
    // A switched-off object's children are told of a change above only when something reads
    // one of them or the object is switched on again (a dormant pool clone under a swinging
    // plate would otherwise be marked, with its whole subtree, on every frame): `owesChildren`
    // is set on the switched-off object whose children have not yet been told. Only objects
    // switched off in the hierarchy owe; layout boxes are always told at once, since their
    // change moves their local position.
    void MarkSelf();
    void MarkChild(Transform& child);
    // Tells the children what this transform owes them.
    void PayChildren() const;
    // Pays, top first, what the switched-off objects above this one owe their children, so
    // that this transform's flags and version are what they would be had every change come
    // down at once.
    void Settle() const;

    // Derived values are worked out on first use after a change, the same way each time, so
    // a cached one is the very value a fresh computation gives. The world rotation, scale and
    // inverse are asked many times a frame by pieces that move rarely.
    enum Stale : std::uint8_t {
        StaleWorld = 1u << 0,
        StaleInverse = 1u << 1,
        StaleRotation = 1u << 2,
        StaleScale = 1u << 3,
        StaleAll = StaleWorld | StaleInverse | StaleRotation | StaleScale,
    };
    mutable Mat4 world{1};
    mutable Mat4 inverseWorld{1};
    mutable Quat worldRotation{1, 0, 0, 0};
    mutable Vec3 worldScale{1};
    mutable std::uint8_t stale = StaleAll;
    bool isRect = false;
    // Mirrors the object's activity in the hierarchy (kept by GameObject and Scene).
    bool dormant = false;
    mutable bool owesChildren = false;
    unsigned version = 0;
    Transform* parentTransform = nullptr;
};
}  // namespace Engine
