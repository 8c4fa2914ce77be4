// Base of the game's screens: a framework screen that knows the game controller (a game type,
// so it lives with the game's screens).
#pragma once
#include "framework/screens/Screen.h"

namespace Files::App {
class GameController;
}

namespace Files::App::Screens {
class Screen : public Files::Screens::Screen {
  public:
    Files::App::GameController* controller = nullptr;  // set in the scene

    bool CustomShow() override { return false; }
    bool CustomHide() override { return false; }
};
}  // namespace Files::App::Screens
