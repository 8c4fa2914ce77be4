// A plain scene script that mirrors the in-game gem text into the cash text every frame.
#pragma once
#include "engine/core/Behaviour.h"

namespace Engine {
class GameObject;
}

namespace Files::App::Misc {
class currency : public Engine::Behaviour {
  public:
    Engine::GameObject* Cash = nullptr;          // carries the UI text that is written
    Engine::GameObject* gamecurrency = nullptr;  // carries the UI text that is read

    void Update() override;
};
}  // namespace Files::App::Misc
