// Fills the node's component cache from its own object, once, in the framework's fixed order.
#include "framework/Base.h"

#include "engine/core/GameObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Files {
// Looks up each kind of engine component on the node's own object and keeps plain pointers, so
// later code reads a slot instead of searching. An override that needs the cache calls this first,
// as CompnentNode::Awake does before OnStart.
void Base::Awake() {
    Engine::GameObject* o = gameObject;
    components.camera = o->GetComponent<Engine::Camera>();
    components.rectTransform = o->GetComponent<Engine::RectTransform>();
    components.spriteRenderer = o->GetComponent<Engine::SpriteRenderer>();
    components.meshRenderer = o->GetComponent<Engine::MeshRenderer>();
    components.imageRenderer = o->GetComponent<Engine::UiImage>();
    components.trailRenderer = o->GetComponent<Engine::TrailRenderer>();
    // The slot's name differs from its type: it holds the CanvasGroup, not a renderer.
    components.canvasRenderer = o->GetComponent<Engine::CanvasGroup>();
    components.text = o->GetComponent<Engine::Text>();
    components.textMesh = o->GetComponent<Engine::TextMesh>();
    components.rigidBody = o->GetComponent<Engine::RigidBody>();
    components.rigidBody2d = o->GetComponent<Engine::RigidBody2D>();
    components.renderer = o->GetComponent<Engine::RendererComponent>();
    components.material = nullptr;
    // Filled by a Selectable lookup, so callers get that interface here.
    components.button = o->GetComponent<Engine::Selectable>();
}

// Returns a copy: its pointers reach the same components, but changing a slot in it leaves the
// cache alone.
Base::Components Base::GetComponents() const {
    return components;
}
}  // namespace Files
