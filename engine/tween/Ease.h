// Easing curves for tweens: the classic Penner set, evaluated on a 0..1 progress.
#pragma once
#include <string_view>

namespace Engine {
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Eased progress for t in 0..1 (clamped). t = 0 gives exactly 0 and t = 1 exactly 1, so a finished
// tween lands on its end value. `amplitude` is the elastic amplitude or the back overshoot (0: the
// default 1.70158 for back, the full change for elastic); `period` is the elastic period (0: 0.3, or
// 0.45 for InOutElastic).
float Evaluate(Ease ease, float t, float amplitude = 0, float period = 0);

// "OutQuad", "InElastic"... (case-insensitive); an unknown name gives OutQuad, the game's default.
Ease EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);
}  // namespace Engine
