// Mesh renderer bounds.
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"

namespace Engine {
Aabb MeshRenderer::WorldBounds() const {
    if (!mesh || !gameObject) return {};
    const Transform* t = gameObject->GetTransform();
    const Aabb& local = mesh->bounds;
    // The transform's version and the local box form the key, since the lambda's result depends on
    // nothing else.
    return bounds.Get(t->Version(), local, [&] { return local.Transformed(t->LocalToWorld()); });
}
}  // namespace Engine
