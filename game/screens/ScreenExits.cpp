// Hide-then-change and the store page, shared by the screens that offer them.
#include "game/screens/ScreenExits.h"

#include "engine/services/Links.h"
#include "framework/GameSettings.h"
#include "framework/screens/Panel.h"

namespace Files::App::Screens {
void HideInto(Files::Panel& screen, GameController* controller, GameController::State state) {
    screen.Hide([controller, state] {
        if (controller) controller->ChangeState(state);
    });
}

void OpenStorePage() {
    if (Engine::Links* links = Engine::Links::Current()) links->Open(GameSettings::GetStoreLink());
}
}  // namespace Files::App::Screens
