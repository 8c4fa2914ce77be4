// Material "_Color" setters.
#include "framework/nodes/Material_Color.h"

#include "engine/render/Material.h"

namespace Files {
// Writes a material's "_Color" property: the three-number form narrows to float, fixes alpha at 1
// and forwards to the other, which ignores a null material.
void Material_Color::SetColor(Engine::Material* material, double r, double g, double b) {
    SetColor(material,
             Engine::Color(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), 1.0f));
}

void Material_Color::SetColor(Engine::Material* material, const Engine::Color& color) {
    if (material) material->SetColor("_Color", color);
}
}  // namespace Files
