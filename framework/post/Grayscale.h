// Takes the colour out of a camera's finished picture by `intensity` (0 none, 1 fully grey).
#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/ImageEffect.h"

namespace Engine {
class Camera;
class Material;
class RenderTexture;
class Tween;
}  // namespace Engine

namespace Files::Post {
class Grayscale : public Engine::Behaviour, public Engine::ImageEffect {
  public:
    static constexpr const char* kShader = "Tolven/PostProcessing/Grayscale";

    float intensity = 0;  // 0 copies the picture unchanged
    std::shared_ptr<Engine::Material> material;

    ~Grayscale() override;

    // Finds the shader.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnRenderImage(Engine::RenderTexture& src, Engine::RenderTexture& dst) override;
    // Tweens `intensity` from where it is to `value` over `time` seconds of game time.
    void Animate(double time, double value);

  private:
    Engine::Camera* camera = nullptr;
    std::shared_ptr<Engine::Tween> animation;
};
}  // namespace Files::Post
