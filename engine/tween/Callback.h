// A zero-length tween that calls a function when it is reached.
#pragma once
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/tween/Tween.h"

namespace Engine {
// The call is kept as it was written, inside the step's own recycled block: std::function
// keeps only two pointers in place, so a call holding more (another function, a source and its
// action) would cost it a heap block at every fade.
template <typename Call>
class CallbackOf : public Tween {
  public:
    explicit CallbackOf(Call value) : call(std::move(value)) { ease = Ease::Linear; }

  protected:
    double CycleDuration() const override { return 0; }
    void Render(bool silent) override {
        if (silent) return;
        if constexpr (std::is_constructible_v<bool, const Call&>) {
            if (!static_cast<bool>(call)) return;  // an empty function, or a null pointer
        }
        call();
    }

  private:
    Call call;
};

// Each time the playhead reaches it, the call runs.
using Callback = CallbackOf<std::function<void()>>;
}  // namespace Engine
