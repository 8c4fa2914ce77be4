// Hides a plate's hurdles whenever the object carrying it is shown, so that a plate with a
// power-up on it shows no hurdle.
#pragma once
#include "engine/core/Behaviour.h"

namespace Engine {
class GameObject;
}

namespace Files::App::Entries {
class EnableDisable : public Engine::Behaviour {
  public:
    Engine::GameObject* hurdles = nullptr;  // set in the template

    void OnEnable() override;
};
}  // namespace Files::App::Entries
