// A position shake: a zig-zag through random points around the start, built once when the
// shake is made and played as a progress tween that moves the node by what changed each
// step, so moves running at the same time still add up.
#include "framework/nodes/Tweener_Shake.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "framework/Math.h"
#include "framework/nodes/Node_Position.h"
#include "framework/nodes/TweenSteps.h"

namespace Files {
namespace {
struct ShakePath {
    std::vector<Engine::Vec3> points;  // offsets from the start; first and last are zero
    float progress = 0;
    Engine::Vec3 applied{0};

    Engine::Vec3 At(float t) const {
        const float x = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
        const std::size_t i = std::min(static_cast<std::size_t>(x), points.size() - 2);
        return points[i] + (points[i + 1] - points[i]) * (x - static_cast<float>(i));
    }
};
}  // namespace

// The shake runs in the x-y plane: the screen for UI elements and, for the camera, which looks
// along +z, the picture. Each point turns the direction round by 180 degrees give or take
// `randomness`, so the node swings back and forth instead of wandering off.
TweenPtr Tweener_Shake::Shake(CompnentNode* node, double time, double strength, int vibrate,
                              double randomness, bool fade) {
    const float duration = TweenSteps::F(time);
    const float reach = TweenSteps::F(strength);
    const float spread = std::fabs(TweenSteps::F(randomness));
    const int turns = std::max(2, static_cast<int>(static_cast<float>(vibrate) * duration));

    auto path = std::make_shared<ShakePath>();
    path->points.reserve(static_cast<std::size_t>(turns) + 1);
    path->points.emplace_back(0.0f);
    float angle = Math::Random(0.0f, 360.0f);
    for (int i = 1; i < turns; ++i) {
        const float length =
            fade ? reach * (1.0f - static_cast<float>(i) / static_cast<float>(turns)) : reach;
        const float radians = Math::Deg2Rad(angle);
        path->points.emplace_back(std::cos(radians) * length, std::sin(radians) * length, 0.0f);
        angle += 180.0f + Math::Random(-spread, spread);
    }
    path->points.emplace_back(0.0f);

    return TweenSteps::Append(node, [&](Engine::TweenManager& tweens) -> TweenPtr {
        auto tween =
            tweens.To<float>([path] { return path->progress; },
                             [node, path](float t) {
                                 path->progress = t;
                                 const Engine::Vec3 offset = path->At(t);
                                 const Engine::Vec3 delta = offset - path->applied;
                                 path->applied = offset;
                                 Node_Position::SetPosition(node, Node_Position::GetPosition(node) + delta);
                             },
                             1.0f, duration);
        tween->SetEase(Engine::Ease::Linear);
        return tween;
    });
}
}  // namespace Files
