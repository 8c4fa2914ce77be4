// Colour and alpha of a node. Each operation prefers components in its own fixed order; the
// orders of SetFade and GetFade differ on purpose (a node with a canvas group and an image
// fades the group but reports the image's alpha).
#pragma once
#include "engine/core/Types.h"
#include "framework/Base.h"

namespace Files {
class CompnentNode;

class Node_Color {
  public:
    Node_Color() = delete;

    // First found: camera background, UI image, sprite renderer, mesh renderer material;
    // opaque black when there is none.
    static Engine::Color GetColor(CompnentNode* node);
    static void SetColor(CompnentNode* node, double r, double g, double b, double a);
    // Every one present: sprite renderer, UI image, mesh renderer ("_Color"), UI text, text
    // mesh, camera background.
    static void SetColor(CompnentNode* node, const Engine::Color& color);
    static void SetColor(CompnentNode* node, Engine::Camera* component, const Engine::Color& color);
    static void SetColor(CompnentNode* node, Engine::SpriteRenderer* component, const Engine::Color& color);
    static void SetColor(CompnentNode* node, Engine::UiImage* component, const Engine::Color& color);
    static void SetColor(CompnentNode* node, Engine::MeshRenderer* component, const Engine::Color& color);
    static void SetColor(CompnentNode* node, Engine::Text* component, const Engine::Color& color);
    static void SetColor(CompnentNode* node, Engine::TextMesh* component, const Engine::Color& color);

    // First found: sprite renderer, UI image, mesh renderer, canvas group, UI text, text mesh;
    // 0 when there is none.
    static float GetFade(CompnentNode* node);
    static float GetFade(CompnentNode* node, Engine::SpriteRenderer* component);
    static float GetFade(CompnentNode* node, Engine::UiImage* component);
    static float GetFade(CompnentNode* node, Engine::TextMesh* component);
    static float GetFade(CompnentNode* node, Engine::Text* component);
    static float GetFade(CompnentNode* node, Engine::MeshRenderer* component);
    static float GetFade(CompnentNode* node, Engine::CanvasGroup* component);

    // Only the first found changes: canvas group, sprite renderer, UI image, mesh renderer,
    // UI text, text mesh. r, g and b are kept.
    static void SetFade(CompnentNode* node, double fade);
    static void SetFade(CompnentNode* node, Engine::CanvasGroup* component, double fade);
    static void SetFade(CompnentNode* node, Engine::SpriteRenderer* component, double fade);
    static void SetFade(CompnentNode* node, Engine::UiImage* component, double fade);
    static void SetFade(CompnentNode* node, Engine::MeshRenderer* component, double fade);
    static void SetFade(CompnentNode* node, Engine::Text* component, double fade);
    static void SetFade(CompnentNode* node, Engine::TextMesh* component, double fade);
};
}  // namespace Files
