// Tweens of a node's alpha and colour appended to its open sequence. Empty handle when the
// node has nothing to animate.
#pragma once
#include "engine/core/Types.h"
#include "framework/Base.h"
#include "framework/Tweener.h"

namespace Files {
class CompnentNode;

class Tweener_Color {
  public:
    Tweener_Color() = delete;
    // Alpha of the first found: canvas group, sprite renderer, UI image, UI text, renderer
    // (its material's colour).
    static TweenPtr Fade(CompnentNode* node, double time, double fade);
    static TweenPtr Fade(CompnentNode* node, Engine::CanvasGroup* component, double time, double fade);
    static TweenPtr Fade(CompnentNode* node, Engine::SpriteRenderer* component, double time, double fade);
    static TweenPtr Fade(CompnentNode* node, Engine::UiImage* component, double time, double fade);
    static TweenPtr Fade(CompnentNode* node, Engine::Text* component, double time, double fade);
    static TweenPtr Fade(CompnentNode* node, Engine::RendererComponent* component, double time, double fade);

    // Colour of the first found: camera background, sprite renderer, mesh renderer material,
    // UI image, UI text.
    static TweenPtr Color(CompnentNode* node, double time, const Engine::Color& color);
    static TweenPtr Color(CompnentNode* node, double time, double r, double g, double b, double a);
    static TweenPtr Color(CompnentNode* node, Engine::Camera* component, double time,
                          const Engine::Color& color);
    static TweenPtr Color(CompnentNode* node, Engine::SpriteRenderer* component, double time,
                          const Engine::Color& color);
    static TweenPtr Color(CompnentNode* node, Engine::Material* component, double time,
                          const Engine::Color& color);
    static TweenPtr Color(CompnentNode* node, Engine::UiImage* component, double time,
                          const Engine::Color& color);
    static TweenPtr Color(CompnentNode* node, Engine::Text* component, double time,
                          const Engine::Color& color);
    static TweenPtr Color(CompnentNode* node, Engine::MeshRenderer* component, double time,
                          const Engine::Color& color);
};
}  // namespace Files
