// Lookup of the Runtime's render settings.
#include "engine/render/RenderSettings.h"

#include "engine/core/Runtime.h"

namespace Engine {
RenderSettings* RenderSettings::Current() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->Find<RenderSettings>() : nullptr;
}
}  // namespace Engine
