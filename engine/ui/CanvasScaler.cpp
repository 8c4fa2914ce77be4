// Reference-resolution scaling with letter-boxing; see CanvasScaler.h.
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
void CanvasScaler::Awake() {
    Apply();
}

float CanvasScaler::ScaleFactor(Vec2 drawableSize) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    const float s = std::min(drawableSize.x / referenceResolution.x, drawableSize.y / referenceResolution.y);
    // A minimised window reports zero pixels; keep the mapping invertible.
    return s > 0 ? s : 1e-6f;
}

void CanvasScaler::Apply() const {
    auto* rect = gameObject ? RectTransform::Of(gameObject->GetTransform()) : nullptr;
    if (rect && rect->SizeDelta() != referenceResolution) rect->SetSizeDelta(referenceResolution);
}
}  // namespace Engine
