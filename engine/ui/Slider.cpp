// Slider value rules and fill layout; see Slider.h.
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine {
// Every setter ends in Set, which clamps the value, updates the fill and then raises the event.
// UpdateVisuals turns the normalised value into anchors on the fill's axis. Clamp raises the upper
// bound to minValue if the range is inverted, because std::clamp needs ordered bounds.
float Slider::Clamp(float v) const {
    const float hi = std::max(minValue, maxValue);
    float c = std::clamp(v, minValue, hi);
    if (wholeNumbers) c = std::round(c);
    return c;
}

void Slider::Set(float v, bool notify) {
    const float next = Clamp(v);
    const bool changed = next != value;
    value = next;
    // The fill is updated before the event, so listeners already see the new value and anchors.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetMaxValue(float v) {
    maxValue = v;
    Set(value, true);
}
void Slider::SetWholeNumbers(bool v) {
    wholeNumbers = v;
    Set(value, true);
}

float Slider::NormalizedValue() const {
    // Guards the division; otherwise a value of 3 in a range of 2 to 6 gives 0.25.
    if (maxValue <= minValue) return 0.0f;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::UpdateVisuals() {
    if (!fillRect) return;
    const float t = NormalizedValue();
    Vec2 lo = fillRect->AnchorMin(), hi = fillRect->AnchorMax();
    switch (direction) {
        case Direction::LeftToRight:
            lo.x = 0;
            hi.x = t;
            break;
        case Direction::RightToLeft:
            // At t = 0.25 the fill spans 0.75 to 1, growing from the right edge.
            lo.x = 1 - t;
            hi.x = 1;
            break;
        case Direction::BottomToTop:
            lo.y = 0;
            hi.y = t;
            break;
        case Direction::TopToBottom:
            lo.y = 1 - t;
            hi.y = 1;
            break;
    }
    // Unchanged anchors are not rewritten: every write reflows the fill's subtree.
    if (lo != fillRect->AnchorMin() || hi != fillRect->AnchorMax()) fillRect->SetAnchors(lo, hi);
}
}  // namespace Engine
