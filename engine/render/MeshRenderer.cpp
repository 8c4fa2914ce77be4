// Mesh renderer bounds.
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"

namespace Engine {
// Moves the mesh's stored bounds into world space; without mesh or object, returns default bounds.
Aabb MeshRenderer::WorldBounds() const {
    if (!mesh || !gameObject) return {};
    return mesh->bounds.Transformed(gameObject->GetTransform()->LocalToWorld());
}
}  // namespace Engine
