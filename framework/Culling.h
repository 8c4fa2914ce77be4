// Makes its camera count everything inside a huge box around it as visible, so visibility
// hooks follow the box and not the view.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace Engine {
class Camera;
}

namespace Files {
class Culling : public Engine::Behaviour {
  public:
    static constexpr float kExtent = 99999.0f;
    static constexpr float kNear = 0.01f;

    // The box as a culling matrix for `camera`'s current pose.
    static Engine::Mat4 Matrix(const Engine::Camera& camera);

    void OnEnable() override;
    // Before the frame is culled and drawn: the camera has moved this frame.
    void LateUpdate() override;
    // Gives the camera its own culling back.
    void OnDisable() override;

  private:
    void Apply();
};
}  // namespace Files
