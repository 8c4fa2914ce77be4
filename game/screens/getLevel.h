// The level label beside the HUD: makes the first level played level 1 and shows the current
// level number.
#pragma once
#include "engine/core/Behaviour.h"

namespace Engine {
class Text;
}

namespace Files::App::Screens {
class getLevel : public Engine::Behaviour {
public:
    Engine::Text* playerLevel = nullptr;

    // Writes "levelno" = 1 when the key is absent, then shows it.
    void Start() override;
};
}  // namespace Files::App::Screens
