// The ways out that the menu and the finish screen share: hide, then enter another state; and
// the store page for a rating.
#pragma once
#include "game/GameController.h"

namespace Files {
class Panel;
}

namespace Files::App::Screens {
// Hides `screen`; once it is hidden, the controller (when there is one) changes to `state`.
void HideInto(Files::Panel& screen, GameController* controller, GameController::State state);
// Opens the game's page in the store, where it can be rated.
void OpenStorePage();
}  // namespace Files::App::Screens
