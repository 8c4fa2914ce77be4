// Keeps a piece's picture upright and turning about the world's vertical, whatever the tilt
// of what it sits on (gems lie on sloped plates but should stand up straight). A flat piece
// can instead rock to and fro and lean back, so its face stays turned to the camera behind
// and above the ball.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace Engine {
class Transform;
}

namespace Content {
class Spin : public Engine::Behaviour {
  public:
    float degreesPerSecond = 120;  // of the turn, or of the rocking's phase with `swing`
    float angle = 0;
    float swing = 0;  // above 0: rock by this many degrees either way instead of turning
    float tilt = 0;   // degrees the top leans away from the camera

    void LateUpdate() override;

  private:
    // What the last write was made from: the same angles over an unmoved parent give the same pose.
    bool written = false;
    Engine::Vec3 writtenTarget{0};
    const Engine::Transform* writtenParent = nullptr;
    unsigned writtenParentVersion = 0;
    unsigned writtenVersion = 0;
};
}  // namespace Content
