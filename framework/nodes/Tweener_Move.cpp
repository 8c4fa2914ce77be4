// Position tweens: anchored for UI elements, local otherwise.
#include "framework/nodes/Tweener_Move.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/nodes/TweenSteps.h"

namespace Files {
TweenPtr Tweener_Move::Move(CompnentNode* node, double time, double x, double y, double z) {
    const Engine::Vec3 end(TweenSteps::F(x), TweenSteps::F(y), TweenSteps::F(z));
    Engine::Transform* transform = node->GetTransform();
    // The layout box decides once, when the tween is built, which position is animated. The
    // accessors below keep the raw pointer, so the component must outlive the tween.
    Engine::RectTransform* rect = node->components.rectTransform;
    return TweenSteps::Append(node, [&](Engine::TweenManager& tweens) -> TweenPtr {
        if (!rect)
            return tweens.To<Engine::Vec3>([transform] { return transform->LocalPosition(); },
                                           [transform](Engine::Vec3 v) { transform->SetLocalPosition(v); },
                                           end, TweenSteps::F(time));
        return tweens.To<Engine::Vec3>(
            [rect] {
                // Anchored x and y travel with the local z in one vector, so a single tween moves
                // all three in step.
                const Engine::Vec2 p = rect->AnchoredPosition();
                return Engine::Vec3(p.x, p.y, rect->LocalPosition().z);
            },
            [rect](Engine::Vec3 v) {
                rect->SetAnchoredPosition({v.x, v.y});
                // Read after the anchored position is set, because that can change the local x and
                // y. A copy taken earlier would put the old ones back.
                Engine::Vec3 local = rect->LocalPosition();
                // A move that keeps z skips the second write.
                if (local.z != v.z) {
                    local.z = v.z;
                    rect->SetLocalPosition(local);
                }
            },
            end, TweenSteps::F(time));
    });
}

TweenPtr Tweener_Move::MoveBy(CompnentNode* node, double time, double x, double y, double z) {
    const Engine::Vec3 by(TweenSteps::F(x), TweenSteps::F(y), TweenSteps::F(z));
    Engine::Transform* transform = node->GetTransform();
    return TweenSteps::Append(node, [&](Engine::TweenManager& tweens) -> TweenPtr {
        auto tween = tweens.To<Engine::Vec3>([transform] { return transform->LocalPosition(); },
                                             [transform](Engine::Vec3 v) { transform->SetLocalPosition(v); },
                                             by, TweenSteps::F(time));
        // Turns `by` from a goal into an offset from the starting value: from (10, 0, 0), an
        // offset of (5, 0, 0) ends at (15, 0, 0). It is set inside the build step, so the tween is
        // already relative when Append adds it to the sequence.
        tween->SetRelative(true);
        return tween;
    });
}

TweenPtr Tweener_Move::MoveBy(CompnentNode* node, double time, double x, double y) {
    return MoveBy(node, time, x, y, 0.0);
}
}  // namespace Files
