// Frame timing as the frame loop publishes it. Game time is scaled by timeScale; real
// (unscaled) time is not, so power-up timers and real-time tweens ignore slow motion.
#pragma once
#include <cstdint>

namespace Engine {
struct Time {
    float deltaTime = 0;          // scaled seconds of this frame
    float unscaledDeltaTime = 0;  // real seconds of this frame
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;          // one physics step
    float maximumDeltaTime = 1.0f / 3.0f;  // frame time is clamped to this after a stall
    double time = 0;                       // scaled seconds since start
    double unscaledTime = 0;               // real seconds since start
    double fixedTime = 0;                  // scaled seconds of completed fixed steps
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};
}  // namespace Engine
