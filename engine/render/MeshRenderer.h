// Draws a mesh with a material at its object's transform.
#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/RendererComponent.h"

namespace Engine {
class MeshRenderer : public RendererComponent {
  public:
    MeshRenderer() : RendererComponent(Kind::Mesh) {}
    MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat) : RendererComponent(Kind::Mesh) {
        mesh = std::move(m);
        material = std::move(mat);
    }

    std::shared_ptr<Mesh> mesh;

    Aabb WorldBounds() const override;

  private:
    // Keyed by the mesh's own box, so another mesh or an edited one is seen without a version.
    mutable CachedBounds<Aabb> bounds;
};
}  // namespace Engine
