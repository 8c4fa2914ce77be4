// A tween of one value through a getter and a setter; TweenManager::To builds the typed kinds.
#pragma once
#include "engine/tween/Tween.h"

namespace Engine {
class Tweener : public Tween {
  public:
    float Length() const { return static_cast<float>(duration); }

  protected:
    explicit Tweener(float seconds);
    // The eased progress at (loop, cycleTime): 0 is the start value, 1 the end value; incremental
    // loops add whole numbers (loop 2 runs from 2 to 3). Typed tweeners apply it in Render.
    double Progress() const;

    double CycleDuration() const override { return duration; }

  private:
    double duration;
};
}  // namespace Engine
