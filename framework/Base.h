// Root of every node: the cache of the engine components found on the node's own object,
// filled once when the engine creates the node.
#pragma once
#include "engine/core/Behaviour.h"

namespace Engine {
class Camera;
class RectTransform;
class SpriteRenderer;
class MeshRenderer;
class UiImage;
class CanvasGroup;
class TrailRenderer;
class Text;
class TextMesh;
class RigidBody;
class RigidBody2D;
class RendererComponent;
class Material;
class Selectable;
}  // namespace Engine

namespace Files {
class Base : public Engine::Behaviour {
  public:
    // Slots are empty when the object has no component of that kind; children are not searched.
    struct Components {
        Engine::Camera* camera = nullptr;
        Engine::RectTransform* rectTransform = nullptr;
        Engine::SpriteRenderer* spriteRenderer = nullptr;
        Engine::MeshRenderer* meshRenderer = nullptr;
        Engine::UiImage* imageRenderer = nullptr;
        Engine::CanvasGroup* canvasRenderer = nullptr;
        Engine::TrailRenderer* trailRenderer = nullptr;
        Engine::Text* text = nullptr;
        Engine::TextMesh* textMesh = nullptr;
        Engine::RigidBody* rigidBody = nullptr;
        Engine::RigidBody2D* rigidBody2d = nullptr;
        Engine::RendererComponent* renderer = nullptr;
        // A material is not a component of an object, so this stays empty; material colours
        // are reached through `renderer`.
        Engine::Material* material = nullptr;
        Engine::Selectable* button = nullptr;
    };

    Components components;

    // The creation hook: fills the cache. It is never refreshed, so a component added later
    // is not seen.
    void Awake() override;
    virtual Components GetComponents() const;
};
}  // namespace Files
