// Local scale tweens.
#include "framework/nodes/Tweener_Scale.h"

#include "engine/core/Transform.h"
#include "framework/nodes/TweenSteps.h"

namespace Files {
namespace {
// Builds the tweens that change a node's local scale. The public calls differ only in the end
// value and the relative flag; they all meet in ScaleTo, which hands TweenSteps::Append a callback
// that makes the tween. The transform is captured by value because the getter and setter run after
// ScaleTo has returned.
TweenPtr ScaleTo(CompnentNode* node, double time, const Engine::Vec3& value, bool relative) {
    Engine::Transform* transform = node->GetTransform();
    return TweenSteps::Append(node, [&](Engine::TweenManager& tweens) -> TweenPtr {
        auto tween = tweens.To<Engine::Vec3>([transform] { return transform->LocalScale(); },
                                             [transform](Engine::Vec3 v) { transform->SetLocalScale(v); },
                                             value, TweenSteps::F(time));
        if (relative) tween->SetRelative(true);
        return tween;
    });
}
}  // namespace

TweenPtr Tweener_Scale::Scale(CompnentNode* node, double time, double x, double y, double z) {
    return ScaleTo(node, time, {TweenSteps::F(x), TweenSteps::F(y), TweenSteps::F(z)}, false);
}

TweenPtr Tweener_Scale::Scale(CompnentNode* node, double time, double scale) {
    return ScaleTo(node, time, Engine::Vec3(TweenSteps::F(scale)), false);
}

TweenPtr Tweener_Scale::ScaleBy(CompnentNode* node, double time, double x, double y, double z) {
    return ScaleTo(node, time, {TweenSteps::F(x), TweenSteps::F(y), TweenSteps::F(z)}, true);
}

// Adds the same amount on the three axes rather than multiplying: 0.5 on a scale of (1, 2, 1) ends
// at (1.5, 2.5, 1.5).
TweenPtr Tweener_Scale::ScaleBy(CompnentNode* node, double time, double scale) {
    return ScaleTo(node, time, Engine::Vec3(TweenSteps::F(scale)), true);
}
}  // namespace Files
