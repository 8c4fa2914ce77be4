// Renderer registration and per-renderer material instances.
#include "engine/render/RendererComponent.h"

#include "engine/render/RenderWorld.h"

namespace Engine {
// Joins a renderer to the current world while enabled, and gives it a private material on demand.
Material* RendererComponent::GetMaterial() {
    // The weak reference matches only while the material is still the clone made here; assigning
    // another one makes the next call clone again.
    if (!material || instance.lock() != material) {
        material = material ? material->Clone() : Material::Create(DefaultShader());
        instance = material;
    }
    return material.get();
}

void RendererComponent::SetSharedMaterial(std::shared_ptr<Material> m) {
    material = std::move(m);
}

void RendererComponent::OnEnable() {
    if (world) return;
    if (RenderWorld* w = RenderWorld::Current()) w->Add(this);
}

void RendererComponent::OnDisable() {
    if (world) world->Remove(this);
    isVisible = false;
}

void RendererComponent::OnDestroy() {
    OnDisable();
}
}  // namespace Engine
