// A gentle idle motion for UI hints: a sideways sway of the anchored position and a pulse of
// the scale, both on real time so they keep moving during slow motion.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace Content {
class Wobble : public Engine::Behaviour {
  public:
    Engine::Vec2 sway{0};  // canvas units at the peak
    float pulse = 0;       // scale change at the peak
    float frequency = 1;   // cycles per second
    float phase = 0;

    void Awake() override;
    void Update() override;

  private:
    Engine::Vec2 home{0};
    Engine::Vec3 homeScale{1};
};
}  // namespace Content
