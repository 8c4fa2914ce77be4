// The curves the displays and reward popups give their tweens inline, inside the braced list
// that builds a sequence. Elastic curves here always swing with period 0.6 and the standard
// amplitude, the game's look for everything that pops in or out.
#pragma once
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/Tweener.h"

namespace Files::App::Misc {
inline Files::TweenPtr Eased(Files::TweenPtr tween, Engine::Ease ease) {
    if (tween) tween->SetEase(ease);
    return tween;
}

inline Files::TweenPtr Elastic(Files::TweenPtr tween, Engine::Ease ease) {
    if (tween) tween->SetEase(ease, 0.0f, 0.6f);
    return tween;
}
}  // namespace Files::App::Misc
