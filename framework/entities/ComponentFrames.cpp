// Frame-rate display.
#include "framework/entities/ComponentFrames.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Runtime.h"

namespace Files {
void ComponentFrames::Update() {
    const float before = count;
    // The real length of the frame: slow motion must not read as a higher frame rate.
    time += Engine::Runtime::Current().time.unscaledDeltaTime;
    count += 1;
    if (before > frames) {
        const float rate = time > 0 ? count / time : 0;
        SetData(std::vector<std::int32_t>{static_cast<std::int32_t>(std::lround(rate))});
        count = 0;
        time = 0;
    }
}
}  // namespace Files
