// What the built scene shares and must outlive it: the templates the pools clone, the shared
// materials, and the handful of objects that scripts and the autopilot look up. One library
// is provided into the runtime per build; a rebuild replaces it once the old scene is gone.
#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Prefab.h"

namespace Engine {
class GameObject;
class Material;
class Mesh;
class Resources;
}  // namespace Engine
namespace Files::App {
class GameController;
}

namespace Content {
class Library {
  public:
    explicit Library(Engine::Resources& resources) : resources(resources) {}

    Engine::Resources& resources;
    Files::App::GameController* controller = nullptr;

    // A template kept at a stable address for as long as the library lives.
    Engine::Prefab& AddPrefab(std::string name, std::function<Engine::GameObject*(Engine::Scene&)> build);
    // A shared material by name, made with `make` the first time.
    std::shared_ptr<Engine::Material> Material(
        const std::string& name, const std::function<std::shared_ptr<Engine::Material>()>& make);
    std::shared_ptr<Engine::Material> Material(const std::string& name) const;
    // A generated mesh from the resources, shared with every renderer that draws it.
    std::shared_ptr<Engine::Mesh> Mesh(const std::string& path);

  private:
    std::deque<Engine::Prefab> prefabs;
    std::map<std::string, std::shared_ptr<Engine::Material>> materials;
    std::map<std::string, std::shared_ptr<Engine::Mesh>> meshes;
};
}  // namespace Content
