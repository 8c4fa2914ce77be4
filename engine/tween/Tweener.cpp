// Eased progress of a value tween through its loops.
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>

namespace Engine {
Tweener::Tweener(float seconds) : duration(std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f) {}

double Tweener::Progress() const {
    double t = duration > 0 ? cycleTime / duration : 1.0;
    if (loopType == LoopType::Yoyo && (loop & 1)) t = 1 - t;
    const double eased = Evaluate(ease, static_cast<float>(t), amplitude, period);
    return loopType == LoopType::Incremental ? double(loop) + eased : eased;
}
}  // namespace Engine
