// The typed value tween behind TweenManager::To: reads its start value when it starts and writes
// through the setter on every step.
#pragma once
#include <functional>

#include "engine/tween/TweenValue.h"
#include "engine/tween/Tweener.h"

namespace Engine {
template <class T>
class ValueTweener final : public Tweener {
  public:
    using Value = TweenValue<T>;

    ValueTweener(std::function<T()> getterValue, std::function<void(T)> setterValue, T endValue,
                 float seconds)
        : Tweener(seconds), setter(std::move(setterValue)), end(endValue), getter(std::move(getterValue)) {}

  protected:
    void Enter(bool replay) override {
        if (!getter || !setter) return;
        start = getter();
        // An incremental sequence's next loop keeps the change, so the value moves on by it again.
        exactEnd = !relative && (!replay || !measured);
        if (!replay || !measured) change = relative ? Value::By(end) : Value::Between(start, end);
        measured = true;
        applied = 0;
    }

    void Render(bool) override {
        if (!measured) return;
        const double progress = Progress();
        if (relative) {
            // Only the step since the last one is added, so other tweens on the value still count.
            setter(Value::Step(getter(), change, progress - applied));
            applied = progress;
        } else if (progress == 1 && exactEnd) {
            // Lands on the end value itself rather than on start + change, a rounding away.
            setter(end);
        } else {
            setter(Value::At(start, change, progress));
        }
    }

  private:
    // Per-frame fields first.
    std::function<void(T)> setter;
    T start{};
    typename Value::Change change{};
    double applied = 0;
    bool measured = false, exactEnd = false;
    T end;
    std::function<T()> getter;
};
}  // namespace Engine
