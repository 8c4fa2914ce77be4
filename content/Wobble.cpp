// Sway and pulse about the element's authored place.
#include "content/Wobble.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace Content {
// Keeps the resting place and scale. Update works from these and not from the current values, so
// the motion cannot drift.
void Wobble::Awake() {
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(gameObject->GetTransform()))
        home = rect->AnchoredPosition();
    homeScale = gameObject->GetTransform()->LocalScale();
}

void Wobble::Update() {
    phase = std::fmod(phase + frequency * Engine::Runtime::Current().time.unscaledDeltaTime, 1.0f);
    const float s = std::sin(phase * 6.2831853f);
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(gameObject->GetTransform());
        rect && sway != Engine::Vec2(0))
        rect->SetAnchoredPosition(home + sway * s);
    // The wave is shifted to 0..1, so a positive pulse never shrinks the element: 0.1 moves it
    // between 1.0 and 1.1 times its scale.
    if (pulse != 0) gameObject->GetTransform()->SetLocalScale(homeScale * (1.0f + pulse * (0.5f + 0.5f * s)));
}
}  // namespace Content
