// Fill amount tween of a UI image.
#include "framework/nodes/Tweener_Progress.h"

#include "engine/ui/UiImage.h"
#include "framework/nodes/TweenSteps.h"

namespace Files {
// Tweens the image's fill from its current amount to `value`.
TweenPtr Tweener_Progress::Progress(CompnentNode* node, double time, double value) {
    Engine::UiImage* image = node->components.imageRenderer;
    // Checked before Append, so a node without an image adds no step and no time to its sequence,
    // and the caller gets an empty handle.
    if (!image) return nullptr;
    return TweenSteps::Append(node, [&](Engine::TweenManager& tweens) -> TweenPtr {
        return tweens.To<float>([image] { return image->FillAmount(); },
                                [image](float v) { image->SetFillAmount(v); }, TweenSteps::F(value),
                                TweenSteps::F(time));
    });
}
}  // namespace Files
