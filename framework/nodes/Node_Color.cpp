// Node colours and alphas, each operation with its own component preference order.
#include "framework/nodes/Node_Color.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/CompnentNode.h"

namespace Files {
namespace {
// Reads and writes colour and alpha through the component pointers held in node->components. The
// node-level setters and GetFade choose components and pass each to the overload for its type,
// which does the work and accepts null; GetColor reads the components directly. Most components
// keep the colour in a plain field, but a mesh renderer's lives in its material's "_Color"
// property. Values are narrowed from double to float and are not clamped here.
float F(double v) {
    return static_cast<float>(v);
}
const char* const kColor = "_Color";
}  // namespace

// Texts, text meshes and canvas groups are not consulted, so a node whose only component is a UI
// text reads black whatever colour SetColor gave it.
Engine::Color Node_Color::GetColor(CompnentNode* node) {
    const Base::Components& c = node->components;
    if (c.camera) return c.camera->backgroundColor;
    if (c.imageRenderer) return c.imageRenderer->color;
    if (c.spriteRenderer) return c.spriteRenderer->color;
    if (c.meshRenderer) return c.meshRenderer->GetMaterial()->GetColor(kColor);
    return Engine::Color::Black();
}

void Node_Color::SetColor(CompnentNode* node, double r, double g, double b, double a) {
    SetColor(node, Engine::Color(F(r), F(g), F(b), F(a)));
}

// These are separate ifs, not an else chain, so a node with both a sprite renderer and a UI text
// has both coloured. Alpha is written too, which replaces what an earlier SetFade left on those
// components; a canvas group's alpha is not touched.
void Node_Color::SetColor(CompnentNode* node, const Engine::Color& color) {
    const Base::Components& c = node->components;
    if (c.spriteRenderer) SetColor(node, c.spriteRenderer, color);
    if (c.imageRenderer) SetColor(node, c.imageRenderer, color);
    if (c.meshRenderer) SetColor(node, c.meshRenderer, color);
    if (c.text) SetColor(node, c.text, color);
    if (c.textMesh) SetColor(node, c.textMesh, color);
    if (c.camera) SetColor(node, c.camera, color);
}

void Node_Color::SetColor(CompnentNode*, Engine::Camera* component, const Engine::Color& color) {
    if (component) component->backgroundColor = color;
}
void Node_Color::SetColor(CompnentNode*, Engine::SpriteRenderer* component, const Engine::Color& color) {
    if (component) component->color = color;
}
void Node_Color::SetColor(CompnentNode*, Engine::UiImage* component, const Engine::Color& color) {
    if (component) component->color = color;
}
void Node_Color::SetColor(CompnentNode*, Engine::MeshRenderer* component, const Engine::Color& color) {
    if (component) component->GetMaterial()->SetColor(kColor, color);
}
void Node_Color::SetColor(CompnentNode*, Engine::Text* component, const Engine::Color& color) {
    if (component) component->color = color;
}
void Node_Color::SetColor(CompnentNode*, Engine::TextMesh* component, const Engine::Color& color) {
    if (component) component->color = color;
}

// The first component present decides, even when its alpha is 0. A result of 0 can therefore mean
// fully transparent or that there was nothing to read.
float Node_Color::GetFade(CompnentNode* node) {
    const Base::Components& c = node->components;
    if (c.spriteRenderer) return GetFade(node, c.spriteRenderer);
    if (c.imageRenderer) return GetFade(node, c.imageRenderer);
    if (c.meshRenderer) return GetFade(node, c.meshRenderer);
    if (c.canvasRenderer) return GetFade(node, c.canvasRenderer);
    if (c.text) return GetFade(node, c.text);
    if (c.textMesh) return GetFade(node, c.textMesh);
    return 0.0f;
}

float Node_Color::GetFade(CompnentNode*, Engine::SpriteRenderer* component) {
    return component ? component->color.a : 0.0f;
}
float Node_Color::GetFade(CompnentNode*, Engine::UiImage* component) {
    return component ? component->color.a : 0.0f;
}
float Node_Color::GetFade(CompnentNode*, Engine::TextMesh* component) {
    return component ? component->color.a : 0.0f;
}
float Node_Color::GetFade(CompnentNode*, Engine::Text* component) {
    return component ? component->color.a : 0.0f;
}
// Reads the same material property that the mesh overload of SetFade writes, so the two agree for
// a mesh renderer.
float Node_Color::GetFade(CompnentNode*, Engine::MeshRenderer* component) {
    return component ? component->GetMaterial()->GetColor(kColor).a : 0.0f;
}
float Node_Color::GetFade(CompnentNode*, Engine::CanvasGroup* component) {
    return component ? component->alpha : 0.0f;
}

// The else chain stops at the first match. With a canvas group and a UI image at alpha 1,
// SetFade(node, 0.3) sets the group to 0.3 and leaves the image at 1, which is what GetFade(node)
// then returns. A node with only a camera is left unchanged.
void Node_Color::SetFade(CompnentNode* node, double fade) {
    const Base::Components& c = node->components;
    if (c.canvasRenderer)
        SetFade(node, c.canvasRenderer, fade);
    else if (c.spriteRenderer)
        SetFade(node, c.spriteRenderer, fade);
    else if (c.imageRenderer)
        SetFade(node, c.imageRenderer, fade);
    else if (c.meshRenderer)
        SetFade(node, c.meshRenderer, fade);
    else if (c.text)
        SetFade(node, c.text, fade);
    else if (c.textMesh)
        SetFade(node, c.textMesh, fade);
}

// The group has an alpha of its own, so the colours of the components beside it stay as they were.
void Node_Color::SetFade(CompnentNode*, Engine::CanvasGroup* component, double fade) {
    if (component) component->alpha = F(fade);
}
void Node_Color::SetFade(CompnentNode*, Engine::SpriteRenderer* component, double fade) {
    if (component) component->color.a = F(fade);
}
void Node_Color::SetFade(CompnentNode*, Engine::UiImage* component, double fade) {
    if (component) component->color.a = F(fade);
}
// The alpha cannot be set alone through the material, so the whole colour is read, changed and
// written back: (0.2, 0.4, 0.6, 1) with fade 0.5 becomes (0.2, 0.4, 0.6, 0.5).
void Node_Color::SetFade(CompnentNode*, Engine::MeshRenderer* component, double fade) {
    if (!component) return;
    Engine::Material* material = component->GetMaterial();
    Engine::Color color = material->GetColor(kColor);
    color.a = F(fade);
    material->SetColor(kColor, color);
}
void Node_Color::SetFade(CompnentNode*, Engine::Text* component, double fade) {
    if (component) component->color.a = F(fade);
}
void Node_Color::SetFade(CompnentNode*, Engine::TextMesh* component, double fade) {
    if (component) component->color.a = F(fade);
}
}  // namespace Files
