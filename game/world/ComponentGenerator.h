// The track layer: it keeps its generators laying pieces until the track reaches far enough
// ahead of the camera, resets them for a fresh run and dresses the building materials.
#pragma once
#include <vector>

#include "game/world/Entity.h"

namespace Engine {
class Material;
struct Texture;
}  // namespace Engine

namespace Files::App::Generators {
class Plate;
}

namespace Files::App {
class ComponentGenerator : public Files::App::Entries::Entity {
  public:
    struct Components {
        Files::App::Generators::Plate* plate = nullptr;
    };

    Components components;
    float distance = 0;  // track laid ahead of the camera
    Engine::Material* cylinderBuilding = nullptr;
    Engine::Material* polyGoneBuilding = nullptr;
    Engine::Material* CubeBuilding = nullptr;
    std::vector<Engine::Texture*> cylinderTexture;
    std::vector<Engine::Texture*> polyGoneTexture;
    std::vector<Engine::Texture*> CubeTexture;

    void Start() override;

    void SetBuildings();
    // Every child generator resets, in child order; then the buildings are dressed anew.
    void Reset();
    virtual void OnMenu();
    virtual void OnPrepare() {}
    virtual void OnGame();
    virtual void OnFinish() {}
    virtual void OnRevive() {}
    virtual void OnStore() {}
    virtual void OnRent() {}
    virtual void OnMore() {}
    virtual void OnWheel() {}
    virtual void OnCapture() {}
    virtual void OnPromotion() {}
    virtual void OnLose() {}
    virtual void UpdateMenu();
    virtual void UpdatePrepare();
    virtual void UpdateGame();
    virtual void UpdateFinish() {}
    virtual void UpdateRevive() {}
    virtual void UpdateStore() {}
    virtual void UpdateRent() {}
    virtual void UpdateMore() {}
    virtual void UpdateWheel() {}
    virtual void UpdateCapture() {}
    virtual void UpdatePromotion() {}
    // Passes over the child generators until none of them wants another step.
    void UpdateComponents();

  private:
    std::vector<Engine::GameObject*> walk;  // the children being walked, kept for its room
};
}  // namespace Files::App
