// A material: which shader draws it, its colour ("_Color"), emission ("_EmissionColor"), main
// texture ("_MainTex") and any other named property a shader reads (the sky's "_TopColor",
// the post effects' parameters).
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Types.h"
#include "engine/render/Texture.h"

namespace Engine {
class RenderTexture;

enum class ShaderKind {
    Lit,          // opaque, ambient + the sun, fog
    Unlit,        // opaque, colour and texture only, fog
    Transparent,  // lit, alpha-blended, drawn back to front
    Additive,     // unlit, added to what is behind (glows), fades out in fog
    Sky,          // vertical gradient from `color` at the horizon to "_TopColor" overhead
};

// The full-screen programs a material made by CreateForShader runs.
enum class EffectShader { None, Bloom, Blur, Grayscale };

class Material {
  public:
    std::string name;
    ShaderKind shader = ShaderKind::Lit;
    EffectShader effect = EffectShader::None;
    std::string shaderName;  // "Tolven/PostProcessing/Bloom" for effect materials, else the kind's name

    Color color = Color::White();    // "_Color"
    Color emission{0, 0, 0, 1};      // "_EmissionColor"
    Texture* mainTexture = nullptr;  // "_MainTex"
    Vec2 mainTextureScale{1.0f, 1.0f};
    Vec2 mainTextureOffset{0.0f, 0.0f};

    static std::shared_ptr<Material> Create(ShaderKind kind);
    // The post-processing shaders by name: "Tolven/PostProcessing/Bloom", ".../Blur",
    // ".../Grayscale". nullptr (and a log line) for any other name.
    static std::shared_ptr<Material> CreateForShader(std::string_view shaderName);
    std::shared_ptr<Material> Clone() const;

    // Named properties. A missing float reads 0, a missing vector (0, 0, 0, 0), a missing
    // colour (0, 0, 0, 0), a missing texture nullptr.
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetVector(std::string_view property, const Vec4& value);
    Vec4 GetVector(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property) const;
    void SetTexture(std::string_view property, Texture* texture);
    // Binds a render texture's colour texture.
    void SetTexture(std::string_view property, RenderTexture* texture);
    Texture* GetTexture(std::string_view property) const;
    // The shader's own properties ("_Color", "_EmissionColor", "_MainTex" on every kind, the
    // sky's "_TopColor", an effect's parameters) and any property set since.
    bool HasProperty(std::string_view property) const;

    void SetColor(const Color& value) { color = value; }
    Color GetColor() const { return color; }

  private:
    struct Property {
        std::string name;
        Vec4 value{0};
        Texture* texture = nullptr;
    };
    Property* Find(std::string_view property);
    const Property* Find(std::string_view property) const;
    Property& Slot(std::string_view property);
    std::vector<Property> properties;
};
}  // namespace Engine
