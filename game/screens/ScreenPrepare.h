// The screen of PREPARE: a tutorial hint and the level's objective, waiting for the first
// touch; its hide brings in the game's pause button and leads into GAME.
#pragma once
#include "game/screens/Screen.h"

namespace Engine {
class Text;
}

namespace Files::App::Screens {
class ScreenPrepare : public Files::App::Screens::Screen {
  public:
    Files::CompnentNode* tutorial = nullptr;
    Engine::Text* objectiveStatement = nullptr;

    bool CustomShow() override;
    void OnShow() override;
    void OnHide() override;
    // Animates itself: the hide action runs once the hint has faded out.
    bool CustomHide() override;
};
}  // namespace Files::App::Screens
