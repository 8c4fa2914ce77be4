// How each tweenable value type is measured and moved: the change between two values, the value
// at some progress, and a step of progress added onto whatever the value is now.
#pragma once
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Types.h"

namespace Engine {
template <class T>
struct TweenValue {  // float and the GLM vectors
    using Change = T;
    static Change Between(const T& from, const T& to) { return to - from; }
    static Change By(const T& offset) { return offset; }
    static T At(const T& start, const Change& change, double progress) {
        return start + change * static_cast<float>(progress);
    }
    static T Step(const T& now, const Change& change, double step) {
        return now + change * static_cast<float>(step);
    }
};

template <>
struct TweenValue<Color> {
    using Change = Vec4;
    static Change Between(const Color& from, const Color& to) { return to.ToVec4() - from.ToVec4(); }
    static Change By(const Color& offset) { return offset.ToVec4(); }
    static Color At(const Color& start, const Change& change, double progress) {
        return Color::FromVec4(start.ToVec4() + change * static_cast<float>(progress));
    }
    static Color Step(const Color& now, const Change& change, double step) { return At(now, change, step); }
};

// A rotation is moved as a turn about one fixed axis, so progress past 1 (incremental loops,
// overshooting eases) keeps turning the same way, and relative steps compose.
template <>
struct TweenValue<Quat> {
    struct Change {
        Vec3 axis{0, 0, 1};
        float angle = 0;  // radians, 0..pi: the short way
    };
    static Change By(Quat turn) {
        turn = glm::normalize(turn);
        if (turn.w < 0) turn = -turn;
        Change c;
        const float s = std::sqrt(std::max(0.0f, 1 - turn.w * turn.w));
        if (s > 1e-6f) {
            c.axis = Vec3(turn.x, turn.y, turn.z) / s;
            c.angle = 2 * std::acos(std::min(1.0f, turn.w));
        }
        return c;
    }
    static Change Between(const Quat& from, const Quat& to) { return By(glm::inverse(from) * to); }
    static Quat At(const Quat& start, const Change& change, double progress) {
        return glm::normalize(start *
                              glm::angleAxis(change.angle * static_cast<float>(progress), change.axis));
    }
    static Quat Step(const Quat& now, const Change& change, double step) { return At(now, change, step); }
};
}  // namespace Engine
