// A prefab is a named function that builds an object tree. Content defines them; the scene
// instantiates them and pools clone them.
#pragma once
#include <functional>
#include <string>

namespace Engine {
class GameObject;
class Scene;

struct Prefab {
    std::string name;
    std::function<GameObject*(Scene&)> build;
};
}  // namespace Engine
