// Shared part of drawn UI elements; see Graphic.h.
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
RectTransform* Graphic::GetRectTransform() const {
    return gameObject ? RectTransform::Of(gameObject->GetTransform()) : nullptr;
}
}  // namespace Engine
