// The "_Color" property of a material.
#pragma once
#include "engine/core/Types.h"

namespace Engine {
class Material;
}

namespace Files {
class Material_Color {
  public:
    Material_Color() = delete;
    // Opaque: (r, g, b, 1).
    static void SetColor(Engine::Material* material, double r, double g, double b);
    static void SetColor(Engine::Material* material, const Engine::Color& color);
};
}  // namespace Files
