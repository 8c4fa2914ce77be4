// What there is to draw, provided into the Runtime: the enabled cameras, renderers and lights
// (components register themselves while active and enabled). GL-free, so the headless game
// runs the same visibility and particle logic: Simulate advances particles and trails on
// game time, UpdateVisibility fires OnBecameVisible / OnBecameInvisible when a renderer
// enters or leaves every enabled camera's culling volume.
// Provide it before building the scene: components look for it when they are enabled.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Frustum.h"

namespace Engine {
class Camera;
class Light;
class ParticleEmitter;
class Renderer;
class RendererComponent;
class TrailRenderer;

class RenderWorld {
  public:
    static RenderWorld* Current();

    void Add(Camera* camera);
    void Remove(Camera* camera);
    void Add(RendererComponent* renderer);
    void Remove(RendererComponent* renderer);
    void Add(Light* light);
    void Remove(Light* light);

    // In registration order (cameras and lights); renderers in no particular order.
    const std::vector<Camera*>& Cameras() const { return cameras; }
    const std::vector<RendererComponent*>& Renderers() const { return renderers; }
    const std::vector<Light*>& Lights() const { return lights; }
    const std::vector<ParticleEmitter*>& Emitters() const { return emitters; }
    const std::vector<TrailRenderer*>& Trails() const { return trails; }

    // The RenderSettings' sun when set, else the first enabled light; nullptr when dark.
    Light* Sun() const;

    void Simulate(float gameDelta);
    void UpdateVisibility();

    // Size of the screen in pixels; renderers set it every frame, cameras read it.
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }

    // The renderer drawing this world (set by the renderer on each frame); nullptr headless
    // before the first frame.
    Renderer* renderer = nullptr;

  private:
    struct Change {
        RendererComponent* renderer;
        bool visible;
    };
    struct Volume {
        const Frustum* frustum;
        std::uint32_t mask;
    };
    std::vector<Camera*> cameras;
    std::vector<RendererComponent*> renderers;
    std::vector<Light*> lights;
    std::vector<ParticleEmitter*> emitters;
    std::vector<TrailRenderer*> trails;
    std::vector<Change> changes;
    std::vector<Volume> volumes;
    int screenWidth = 540;
    int screenHeight = 960;
};
}  // namespace Engine
