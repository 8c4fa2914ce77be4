// A wait: a tween of some length that moves nothing.
#include "engine/tween/Interval.h"

#include <algorithm>
#include <cmath>

namespace Engine {
Interval::Interval(float seconds) : duration(std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f) {
    ease = Ease::Linear;
}
}  // namespace Engine
