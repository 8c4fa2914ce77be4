// A callback step: each time the playhead reaches it, the call runs.
#include "engine/tween/Callback.h"

namespace Engine {
Callback::Callback(std::function<void()> callValue) : call(std::move(callValue)) {
    ease = Ease::Linear;
}

void Callback::Render(bool silent) {
    if (!silent) Fire(call);
}
}  // namespace Engine
