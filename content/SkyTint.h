// Gives a run the colour of the sky its mode chose: when the scene's sky changes, the camera
// takes the sky's horizon colour (which the fog and the colour schemes carry on from). The
// game camera looks down on the track, so the horizon is the part of a sky a player sees.
#pragma once
#include "engine/core/Behaviour.h"

namespace Engine {
class Camera;
class Material;
}  // namespace Engine

namespace Content {
class SkyTint : public Engine::Behaviour {
  public:
    Engine::Camera* camera = nullptr;

    void Start() override;
    void LateUpdate() override;

  private:
    const Engine::Material* applied = nullptr;
};
}  // namespace Content
