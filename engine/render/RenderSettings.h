// The scene's look, provided into the Runtime: linear fog, ambient light, the sky material
// and the sun.
#pragma once
#include "engine/core/Types.h"

namespace Engine {
class Light;
class Material;

class RenderSettings {
  public:
    // The current Runtime's settings; nullptr when none was provided.
    static RenderSettings* Current();

    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStart = 0;
    float fogEnd = 300;
    Color ambientLight{0.4f, 0.4f, 0.4f, 1.0f};
    Material* skybox = nullptr;  // ShaderKind::Sky; none: Skybox cameras clear to their background
    Light* sun = nullptr;        // none: the first enabled light
};
}  // namespace Engine
