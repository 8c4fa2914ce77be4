// Keeps a piece's picture upright and turning about the world's vertical, whatever the tilt
// of what it sits on (gems lie on sloped plates but should stand up straight).
#pragma once
#include "engine/core/Behaviour.h"

namespace Content {
class Spin : public Engine::Behaviour {
  public:
    float degreesPerSecond = 120;
    float angle = 0;

    void LateUpdate() override;
};
}  // namespace Content
