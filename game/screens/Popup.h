// Base of the game's popups: a framework popup that knows the game controller.
#pragma once
#include "framework/popups/Popup.h"

namespace Files::App {
class GameController;
}

namespace Files::App::Popups {
class Popup : public Files::Popups::Popup {
  public:
    Files::App::GameController* controller = nullptr;  // set in the scene

    bool CustomShow() override { return false; }
    bool CustomHide() override { return false; }
};
}  // namespace Files::App::Popups
