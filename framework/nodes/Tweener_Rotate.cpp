// Rotation tweens: absolute ones slerp to a world rotation, relative ones add Euler angles.
#include "framework/nodes/Tweener_Rotate.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/tween/TweenMemory.h"
#include "framework/nodes/TweenSteps.h"

namespace Files {
namespace {
TweenPtr WorldRotation(CompnentNode* node, double time, const Engine::Vec3& euler) {
    Engine::Transform* transform = node->GetTransform();
    const Engine::Quat end = Engine::Transform::EulerToQuat(euler);
    return TweenSteps::Append(node, [&](Engine::TweenManager& tweens) -> TweenPtr {
        return tweens.To<Engine::Quat>([transform] { return transform->Rotation(); },
                                       [transform](Engine::Quat q) { transform->SetRotation(q); }, end,
                                       TweenSteps::F(time));
    });
}
}  // namespace

TweenPtr Tweener_Rotate::Rotate(CompnentNode* node, double time, double x, double y, double z) {
    return WorldRotation(node, time, {TweenSteps::F(x), TweenSteps::F(y), TweenSteps::F(z)});
}

TweenPtr Tweener_Rotate::Rotate(CompnentNode* node, double time, double rotation) {
    const Engine::Vec3 local = node->GetTransform()->LocalEulerAngles();
    return WorldRotation(node, time, {local.x, local.y, TweenSteps::F(rotation)});
}

// A quaternion cannot tell a full turn from none, so the angles themselves are tweened and
// each step turns the object by what changed since the last one: a spin of 720 degrees turns
// twice, and other rotations applied meanwhile are kept.
TweenPtr Tweener_Rotate::RotateBy(CompnentNode* node, double time, double x, double y, double z) {
    const Engine::Vec3 by(TweenSteps::F(x), TweenSteps::F(y), TweenSteps::F(z));
    Engine::Transform* transform = node->GetTransform();
    auto applied = Engine::MakeTween<Engine::Vec3>(0.0f);
    return TweenSteps::Append(node, [&](Engine::TweenManager& tweens) -> TweenPtr {
        return tweens.To<Engine::Vec3>([applied] { return *applied; },
                                       [transform, applied](Engine::Vec3 v) {
                                           const Engine::Vec3 delta = v - *applied;
                                           *applied = v;
                                           transform->SetLocalRotation(transform->LocalRotation() *
                                                                       Engine::Transform::EulerToQuat(delta));
                                       },
                                       by, TweenSteps::F(time));
    });
}

TweenPtr Tweener_Rotate::RotateBy(CompnentNode* node, double time, double rotation) {
    return RotateBy(node, time, 0.0, 0.0, rotation);
}
}  // namespace Files
