// Fills the node's component cache from its own object, once, in the framework's fixed order.
#include "framework/Base.h"

#include "engine/core/GameObject.h"
#include "framework/EngineComponents.h"

namespace Files {
void Base::Awake() {
    Engine::GameObject* o = gameObject;
    components.camera = o->GetComponent<Engine::Camera>();
    components.rectTransform = o->GetComponent<Engine::RectTransform>();
    components.spriteRenderer = o->GetComponent<Engine::SpriteRenderer>();
    components.meshRenderer = o->GetComponent<Engine::MeshRenderer>();
    components.imageRenderer = o->GetComponent<Engine::UiImage>();
    components.trailRenderer = o->GetComponent<Engine::TrailRenderer>();
    components.canvasRenderer = o->GetComponent<Engine::CanvasGroup>();
    components.text = o->GetComponent<Engine::Text>();
    components.textMesh = o->GetComponent<Engine::TextMesh>();
    components.rigidBody = o->GetComponent<Engine::RigidBody>();
    components.rigidBody2d = o->GetComponent<Engine::RigidBody2D>();
    components.renderer = o->GetComponent<Engine::RendererComponent>();
    components.material = nullptr;
    components.button = o->GetComponent<Engine::Selectable>();
}

Base::Components Base::GetComponents() const { return components; }
}  // namespace Files
