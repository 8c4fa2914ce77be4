// The base of everything drawn in the world (meshes, sprites, trails, particles): material,
// visibility as the cameras see it, world-space bounds and the sorting order. Registers with
// the Runtime's RenderWorld while active and enabled.
#pragma once
#include <cstddef>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Aabb.h"
#include "engine/render/Material.h"

namespace Engine {
class RenderWorld;

class RendererComponent : public Behaviour {
  public:
    enum class Kind { Mesh, Sprite, Trail, Particles };
    explicit RendererComponent(Kind k) : kind(k) {}

    Kind GetKind() const { return kind; }

    std::shared_ptr<Material> material;
    // This renderer's own material: on first use the shared one is cloned (or a default made)
    // so that changing it changes only this renderer. Never nullptr.
    Material* GetMaterial();
    Material* SharedMaterial() const { return material.get(); }
    void SetSharedMaterial(std::shared_ptr<Material> m);

    // Kept by RenderWorld::UpdateVisibility while a behaviour of this object listens for the
    // visibility hooks: inside some enabled camera's culling volume.
    bool isVisible = false;
    bool castShadows = true;  // stored only: nothing casts shadows
    int sortingOrder = 0;     // among sprites, trails and particles: higher draws later

    // The world-space box, remembered until the transform (or an ancestor) or what the box is
    // made from changes: the visibility pass and every camera's culling ask for it each frame,
    // and most renderers stand still.
    virtual Aabb WorldBounds() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    // A world box with what it was made from: the transform's version and `Key`, the
    // renderer's own inputs (compared by value, so a swapped or edited source counts).
    template <class Key>
    class CachedBounds {
      public:
        template <class Make>
        const Aabb& Get(unsigned transformVersion, const Key& key, Make&& make) {
            if (!valid || transformVersion != version || !(key == madeFrom)) {
                box = make();
                version = transformVersion;
                madeFrom = key;
                valid = true;
            }
            return box;
        }

      private:
        Aabb box;
        Key madeFrom{};
        unsigned version = 0;
        bool valid = false;
    };

    // The material kind a renderer without one is drawn with.
    virtual ShaderKind DefaultShader() const { return ShaderKind::Lit; }

  private:
    friend class RenderWorld;
    Kind kind;
    std::weak_ptr<Material> instance;  // the clone GetMaterial made, while it is still `material`
    RenderWorld* world = nullptr;
    std::size_t worldIndex = 0;
};
}  // namespace Engine
