// A tween of one value through a getter and a setter; TweenManager::To builds the typed kinds.
#pragma once
#include "engine/tween/Tween.h"

namespace Engine {
class Tweener : public Tween {
public:
    float Length() const { return static_cast<float>(duration); }

protected:
    explicit Tweener(float seconds);
    // Applies the eased progress: 0 is the start value, 1 the end value; incremental loops add
    // whole numbers (loop 2 runs from 2 to 3).
    virtual void Apply(double progress) = 0;

    double CycleDuration() const override { return duration; }
    void Render(bool silent) override;

private:
    double duration;
};
}  // namespace Engine
