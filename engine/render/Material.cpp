// Materials and their named properties.
#include "engine/render/Material.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"

namespace Engine {
namespace {
// Stores a material's settings under property names. The vector and texture accessors send colour,
// emission and main texture to fields of their own; other names go to a list searched in order,
// which grows when a new name is set. Reading a name that was never set gives zero or null, not an
// error. Floats, vectors and colours share one four-part value per name, so the last write wins
// whichever setter made it.
constexpr std::string_view kColor = "_Color";
constexpr std::string_view kEmission = "_EmissionColor";
constexpr std::string_view kMainTex = "_MainTex";

const char* KindName(ShaderKind kind) {
    switch (kind) {
        case ShaderKind::Lit:
            return "Lit";
        case ShaderKind::Unlit:
            return "Unlit";
        case ShaderKind::Transparent:
            return "Transparent";
        case ShaderKind::Additive:
            return "Additive";
        case ShaderKind::Sky:
            return "Sky";
    }
    // Reached only for a value outside the enum's named cases.
    return "Lit";
}

// What each shader declares besides colour, emission and main texture.
bool Declares(const Material& m, std::string_view property) {
    static constexpr std::array<std::string_view, 5> bloom{"_Parameter", "_OffsetsA", "_OffsetsB", "_Bloom",
                                                           "_MainTex_TexelSize"};
    static constexpr std::array<std::string_view, 3> blur{"horizontalStep", "verticalStep", "radius"};
    // The effect decides first: each effect case returns, so the sky test below applies only to
    // materials without an effect.
    switch (m.effect) {
        case EffectShader::Bloom:
            return std::find(bloom.begin(), bloom.end(), property) != bloom.end();
        case EffectShader::Blur:
            return std::find(blur.begin(), blur.end(), property) != blur.end();
        case EffectShader::Grayscale:
            return property == "intensity";
        case EffectShader::None:
            break;
    }
    return m.shader == ShaderKind::Sky && property == "_TopColor";
}
}  // namespace

// A sky starts with two colours. The first has a field; the second goes through SetColor into the
// property list.
std::shared_ptr<Material> Material::Create(ShaderKind kind) {
    auto m = std::make_shared<Material>();
    m->shader = kind;
    m->shaderName = KindName(kind);
    m->name = m->shaderName;
    if (kind == ShaderKind::Sky) {
        m->color = Color(0.75f, 0.88f, 1.0f);
        m->SetColor("_TopColor", Color(0.25f, 0.5f, 0.9f));
    }
    return m;
}

// Names must match exactly. An unknown one is logged and gives null, so callers must check the
// result.
std::shared_ptr<Material> Material::CreateForShader(std::string_view shaderName) {
    EffectShader effect = EffectShader::None;
    if (shaderName == "Tolven/PostProcessing/Bloom")
        effect = EffectShader::Bloom;
    else if (shaderName == "Tolven/PostProcessing/Blur")
        effect = EffectShader::Blur;
    else if (shaderName == "Tolven/PostProcessing/Grayscale")
        effect = EffectShader::Grayscale;
    if (effect == EffectShader::None) {
        Log("render: no shader named '" + std::string(shaderName) + "'");
        return nullptr;
    }
    auto m = std::make_shared<Material>();
    m->shader = ShaderKind::Unlit;
    m->effect = effect;
    m->shaderName = std::string(shaderName);
    m->name = m->shaderName;
    return m;
}

std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>(*this);
    // Marks a copy just once: a clone of "Rock" is "Rock (Instance)", and a clone of that keeps
    // the name.
    if (m->name.find(" (Instance)") == std::string::npos) m->name += " (Instance)";
    return m;
}

// The pointer leads into the list itself, so use it before Slot adds another property, which may
// move the entries.
Material::Property* Material::Find(std::string_view property) {
    for (Property& p : properties)
        if (p.name == property) return &p;
    return nullptr;
}

const Material::Property* Material::Find(std::string_view property) const {
    for (const Property& p : properties)
        if (p.name == property) return &p;
    return nullptr;
}

// Finds the entry or adds one with a zero value and no texture. Setting only a texture therefore
// makes the name's vector read as zero. The reference is meant for immediate use, as in the
// setters here.
Material::Property& Material::Slot(std::string_view property) {
    if (Property* p = Find(property)) return *p;
    properties.push_back({std::string(property), Vec4(0), nullptr});
    return properties.back();
}

// Writes the whole vector: the float goes in x and the other three parts become 0.
void Material::SetFloat(std::string_view property, float value) {
    Slot(property).value = Vec4(value, 0, 0, 0);
}

float Material::GetFloat(std::string_view property) const {
    const Property* p = Find(property);
    return p ? p->value.x : 0.0f;
}

void Material::SetVector(std::string_view property, const Vec4& value) {
    if (property == kColor)
        color = Color::FromVec4(value);
    else if (property == kEmission)
        emission = Color::FromVec4(value);
    else
        Slot(property).value = value;
}

Vec4 Material::GetVector(std::string_view property) const {
    if (property == kColor) return color.ToVec4();
    if (property == kEmission) return emission.ToVec4();
    const Property* p = Find(property);
    return p ? p->value : Vec4(0);
}

void Material::SetColor(std::string_view property, const Color& value) {
    SetVector(property, value.ToVec4());
}

Color Material::GetColor(std::string_view property) const {
    return Color::FromVec4(GetVector(property));
}

// Keeps only the pointer, so the texture must outlive its use by the material.
void Material::SetTexture(std::string_view property, Texture* texture) {
    if (property == kMainTex)
        mainTexture = texture;
    else
        Slot(property).texture = texture;
}

// Stores the render texture's colour texture, so later draws into that same texture show without
// setting it again. Null clears the entry.
void Material::SetTexture(std::string_view property, RenderTexture* texture) {
    SetTexture(property, texture ? &texture->ColorTexture() : static_cast<Texture*>(nullptr));
}

Texture* Material::GetTexture(std::string_view property) const {
    if (property == kMainTex) return mainTexture;
    const Property* p = Find(property);
    return p ? p->texture : nullptr;
}

// True for a name the shader declares even if it was never set, and for a name that was set even
// if no shader declares it.
bool Material::HasProperty(std::string_view property) const {
    if (property == kColor || property == kEmission || property == kMainTex) return true;
    return Declares(*this, property) || Find(property) != nullptr;
}
}  // namespace Engine
