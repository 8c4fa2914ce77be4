// Cycles the scene's sky through a list: each press of the pointer shows the next one, with its
// name in a text.
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

namespace Engine {
class Material;
class Text;
}  // namespace Engine

class Skybox_rotator : public Engine::Behaviour {
  public:
    Engine::Text* skyboxNameText = nullptr;
    std::vector<Engine::Material*> skyboxes;
    int currentSkybox = 0;

    void Start() override;
    void Update() override;

  private:
    void Apply();
};
