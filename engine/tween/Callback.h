// A zero-length tween that calls a function when it is reached.
#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {
class Callback : public Tween {
  public:
    explicit Callback(std::function<void()> call);

  protected:
    double CycleDuration() const override { return 0; }
    void Render(bool silent) override;

  private:
    std::function<void()> call;
};
}  // namespace Engine
