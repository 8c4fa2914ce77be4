// The Penner easing equations, normalised to a change of 1 over a duration of 1.
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {
// Maps a tween's progress from 0 to 1 onto an eased curve, and converts between easing names and
// enum values. Evaluate settles the ends first, then picks a formula by ease, leaving the elastic
// and bounce families to helpers that rely on those ends being handled. The name table is indexed
// by the enum's numeric value, so its order ties both name lookups to the enum.
constexpr float pi = std::numbers::pi_v<float>;
// With this value OutBack peaks near 1.1, about 10% past the target.
constexpr float defaultOvershoot = 1.70158f;

float OutBounce(float t) {
    // k equals d squared, so the first arc reaches exactly 1 at t = 1/d. Each later arc is the
    // same parabola moved sideways and lifted so that it meets its neighbours at 1: the second
    // spans 0.5/d either side of its centre, giving 0.25 + 0.75.
    constexpr float k = 7.5625f, d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// Classic Penner: an amplitude below the change (1 here) is raised to it, and then the phase is a
// quarter period; a larger one shifts the phase so the curve still starts at 0.
void ElasticShape(float amplitude, float period, float& a, float& s) {
    // Below 1, asin(1 / a) would have no real result. At exactly 1 the other branch also gives
    // period / 4, so the two join smoothly; amplitude 2 with period 0.3 gives s = 0.025.
    if (amplitude < 1) {
        a = 1;
        s = period / 4;
    } else {
        a = amplitude;
        s = period / (2 * pi) * std::asin(1 / a);
    }
}

float Elastic(Ease ease, float t, float amplitude, float period) {
    float a, s;
    // Handled apart because it has a longer default period and two halves. Both give 0.5 at the
    // middle, since the sine of the phase shift there is -1 / a.
    if (ease == Ease::InOutElastic) {
        const float p = period > 0 ? period : 0.45f;
        ElasticShape(amplitude, p, a, s);
        t *= 2;
        if (t < 1) {
            t -= 1;
            return -0.5f * a * std::exp2(10 * t) * std::sin((t - s) * 2 * pi / p);
        }
        t -= 1;
        return 0.5f * a * std::exp2(-10 * t) * std::sin((t - s) * 2 * pi / p) + 1;
    }
    const float p = period > 0 ? period : 0.3f;
    ElasticShape(amplitude, p, a, s);
    if (ease == Ease::InElastic) {
        t -= 1;
        return -(a * std::exp2(10 * t) * std::sin((t - s) * 2 * pi / p));
    }
    return a * std::exp2(-10 * t) * std::sin((t - s) * 2 * pi / p) + 1;
}

// Must keep the order of the Ease enumerators, because positions are cast to and from enum values.
constexpr std::array<std::string_view, 31> names = {
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};
// Checks the count only, and only while InOutBounce is the last enumerator; swapped names would
// still compile.
static_assert(names.size() == static_cast<std::size_t>(Ease::InOutBounce) + 1);
}  // namespace

float Evaluate(Ease ease, float t, float amplitude, float period) {
    // The exact ends keep a finished tween on its end value instead of a rounding error away.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    // `amplitude` serves as overshoot for the Back eases and as wave height for the Elastic ones;
    // zero or less selects the default here.
    const float s = amplitude > 0 ? amplitude : defaultOvershoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return -0.5f * (std::cos(pi * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::InOutQuad:
            // The InOut cases stretch t to 0..2 and run a half-height In curve, then a shifted Out
            // curve. For t = 0.75 here, t becomes 1.5, then 0.5, and the result is 0.875.
            t *= 2;
            if (t < 1) return 0.5f * t * t;
            t -= 1;
            return -0.5f * (t * (t - 2) - 1);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            t -= 1;
            return t * t * t + 1;
        case Ease::InOutCubic:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t;
            t -= 2;
            return 0.5f * (t * t * t + 2);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            t -= 1;
            // t is negative here and an even power loses the sign, so it is subtracted; the odd
            // powers of OutCubic and OutQuint are added.
            return -(t * t * t * t - 1);
        case Ease::InOutQuart:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t * t;
            t -= 2;
            return -0.5f * (t * t * t * t - 2);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            t -= 1;
            return t * t * t * t * t + 1;
        case Ease::InOutQuint:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t * t * t;
            t -= 2;
            return 0.5f * (t * t * t * t * t + 2);
        case Ease::InExpo:
            // Near t = 0 this is still about 0.001, so the early return for t at 0 is what makes
            // the start exact.
            return std::exp2(10 * (t - 1));
        case Ease::OutExpo:
            return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            t *= 2;
            if (t < 1) return 0.5f * std::exp2(10 * (t - 1));
            return 0.5f * (2 - std::exp2(-10 * (t - 1)));
        case Ease::InCirc:
            return -(std::sqrt(1 - t * t) - 1);
        case Ease::OutCirc:
            t -= 1;
            return std::sqrt(1 - t * t);
        case Ease::InOutCirc:
            t *= 2;
            if (t < 1) return -0.5f * (std::sqrt(1 - t * t) - 1);
            t -= 2;
            return 0.5f * (std::sqrt(1 - t * t) + 1);
        case Ease::InBack:
            // Negative until t passes s / (s + 1), about 0.63 by default, which is the pull back
            // before the move.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack:
            t -= 1;
            return t * t * ((s + 1) * t + s) + 1;
        case Ease::InOutBack: {
            // The larger overshoot makes up for halving each half's height: the default dip stays
            // near 0.1.
            const float k = s * 1.525f;
            t *= 2;
            if (t < 1) return 0.5f * (t * t * ((k + 1) * t - k));
            t -= 2;
            return 0.5f * (t * t * ((k + 1) * t + k) + 2);
        }
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            return Elastic(ease, t, amplitude, period);
        case Ease::InBounce:
            // The In bounce is the Out bounce reversed in time and value.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return 0.5f * (1 - OutBounce(1 - 2 * t));
            return 0.5f * OutBounce(2 * t - 1) + 0.5f;
    }
    // Reached only by a value outside the enum, which then behaves as Linear.
    return t;
}

Ease EaseFromName(std::string_view name) {
    const auto same = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   // tolower is undefined for negative values, which a plain char can hold, hence
                   // the casts.
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (std::size_t i = 0; i < names.size(); ++i)
        if (same(names[i], name)) return static_cast<Ease>(i);
    // Unknown and empty names fall back silently, so a misspelling shows up only as a different
    // motion.
    return Ease::OutQuad;
}

std::string_view EaseName(Ease ease) {
    const auto i = static_cast<std::size_t>(ease);
    // The bounds check gives an out-of-range value the same fallback name that EaseFromName uses.
    return i < names.size() ? names[i] : std::string_view("OutQuad");
}
}  // namespace Engine
