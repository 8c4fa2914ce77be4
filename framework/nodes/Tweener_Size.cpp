// Size tween of a UI element's layout box.
#include "framework/nodes/Tweener_Size.h"

#include "engine/ui/RectTransform.h"
#include "framework/nodes/TweenSteps.h"

namespace Files {
// Tweens a UI element's box from its current size to (x, y) through TweenSteps::Append. A node
// without a RectTransform gets nullptr and nothing is appended, so callers must check the result
// before using it.
TweenPtr Tweener_Size::Size(CompnentNode* node, double time, double x, double y) {
    Engine::RectTransform* rect = node->components.rectTransform;
    if (!rect) return nullptr;
    const Engine::Vec2 end(TweenSteps::F(x), TweenSteps::F(y));
    return TweenSteps::Append(node, [&](Engine::TweenManager& tweens) -> TweenPtr {
        return tweens.To<Engine::Vec2>([rect] { return rect->Size(); },
                                       [rect](Engine::Vec2 v) { rect->SetSize(v); }, end,
                                       TweenSteps::F(time));
    });
}
}  // namespace Files
