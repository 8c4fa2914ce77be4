// Bloom on a camera's finished picture: a bright pass into a quarter-size texture, a separable
// blur (twice with extraBlur) and the blurred glow added back over the source.
#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/ImageEffect.h"

namespace Engine {
class Camera;
class Material;
class RenderTexture;
}  // namespace Engine

namespace Files::Post {
class Bloom : public Engine::Behaviour, public Engine::ImageEffect {
  public:
    static constexpr const char* kShader = "Tolven/PostProcessing/Bloom";

    float intensity = 0;   // 0 copies the picture unchanged
    float threshhold = 0;  // brightness the bright pass keeps
    float blur = 0;        // spread of the glow
    bool extraBlur = false;
    std::shared_ptr<Engine::Material> material;
    std::unique_ptr<Engine::RenderTexture> renderTexture1;
    std::unique_ptr<Engine::RenderTexture> renderTexture2;

    Bloom();
    ~Bloom() override;

    // Finds the shader and makes the work textures at a quarter of the screen.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnRenderImage(Engine::RenderTexture& src, Engine::RenderTexture& dst) override;

  private:
    Engine::Camera* camera = nullptr;
};
}  // namespace Files::Post
