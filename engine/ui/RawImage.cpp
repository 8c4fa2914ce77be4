// A texture over the element's rectangle; see RawImage.h.
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace Engine {
void RawImage::Emit(UiPainter& painter) {
    const RectTransform* rect = GetRectTransform();
    if (!rect) return;
    const Vec2 min = rect->RectMin();
    const Vec2 max = min + rect->Size();
    painter.Rect(texture, min, max, {uvRect.x, uvRect.y}, {uvRect.x + uvRect.z, uvRect.y + uvRect.w}, color);
}
}  // namespace Engine
