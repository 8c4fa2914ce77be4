// A blur of a camera's finished picture through the blur shader.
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
class Blur : public Engine::Behaviour, public Engine::ImageEffect {
  public:
    static constexpr const char* kShader = "Tolven/PostProcessing/Blur";

    float horizontalStep = 0;
    float verticalStep = 0;
    float radius = 0;  // 0 copies the picture unchanged
    std::shared_ptr<Engine::Material> material;

    // Finds the shader.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnRenderImage(Engine::RenderTexture& src, Engine::RenderTexture& dst) override;

  private:
    Engine::Camera* camera = nullptr;
};
}  // namespace Files::Post
