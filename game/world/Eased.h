// Gives a freshly built tween its curve and hands it back, so a step can be eased inline in the
// braced list that builds a sequence.
#pragma once
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/Tweener.h"

namespace Files::App::Entries {
inline Files::TweenPtr Eased(Files::TweenPtr tween, Engine::Ease ease) {
    if (tween) tween->SetEase(ease);
    return tween;
}
}  // namespace Files::App::Entries
