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

    ValueTweener(std::function<T()> getterValue, std::function<void(T)> setterValue, T endValue, float seconds)
        : Tweener(seconds), getter(std::move(getterValue)), setter(std::move(setterValue)), end(endValue) {}

protected:
    void Enter(bool replay) override {
        if (!getter || !setter) return;
        start = getter();
        // An incremental sequence's next loop keeps the change, so the value moves on by it again.
        if (!replay || !measured) change = relative ? Value::By(end) : Value::Between(start, end);
        measured = true;
        applied = 0;
    }

    void Apply(double progress) override {
        if (!measured) return;
        if (relative) {
            // Only the step since the last one is added, so other tweens on the value still count.
            setter(Value::Step(getter(), change, progress - applied));
            applied = progress;
        } else if (progress == 1 && loopType != LoopType::Incremental && !replayed()) {
            setter(end);
        } else {
            setter(Value::At(start, change, progress));
        }
    }

private:
    bool replayed() const { return start != startOfFirstRun(); }
    const T& startOfFirstRun() const { return start; }

    std::function<T()> getter;
    std::function<void(T)> setter;
    T end;
    T start{};
    typename Value::Change change{};
    bool measured = false;
    double applied = 0;
};
}  // namespace Engine
