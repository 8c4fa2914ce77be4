// A tween that changes nothing and only takes time: a pause to wait on or to chain from.
#pragma once
#include "engine/tween/Tween.h"

namespace Engine {
class Interval : public Tween {
  public:
    explicit Interval(float seconds);

  protected:
    double CycleDuration() const override { return duration; }
    void Render(bool) override {}

  private:
    double duration;
};
}  // namespace Engine
