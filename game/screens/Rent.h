// The screen of RENT: empty, shown and hidden at once without animation. Nothing in the game
// enters RENT; the screen is there so that the state has one.
#pragma once
#include "game/screens/Screen.h"

namespace Files::App::Screens {
class Rent : public Files::App::Screens::Screen {
  public:
    bool CustomShow() override { return false; }
    bool CustomHide() override { return false; }
};
}  // namespace Files::App::Screens
