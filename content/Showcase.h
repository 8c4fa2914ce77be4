// The character selection's stage: copies of the run-character models on a turntable far
// below the world, filmed by their own camera into a picture the selection panel shows. The
// camera only films while the panel is up.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"

namespace Engine {
class Camera;
class GameObject;
class RenderTexture;
class Scene;
}  // namespace Engine

namespace Content {
class Library;

class Showcase : public Engine::Behaviour {
  public:
    ~Showcase() override;
    Engine::Camera* camera = nullptr;
    Engine::GameObject* panel = nullptr;  // the camera films while this is up
    std::unique_ptr<Engine::RenderTexture> target;

    void LateUpdate() override;

    // Builds the stage with one model per run character of the ball (`models`); returns it,
    // with the shown models in `out` (in the same order).
    static Showcase* Build(Engine::Scene& scene, Library& lib, std::size_t models,
                           std::vector<Engine::GameObject*>& out);
};
}  // namespace Content
