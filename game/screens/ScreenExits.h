// The ways out that the loop's screens share: the end of a custom hide, hide-then-change, the
// foreground's cover for a change of scene, leaving a run, the HUD's way to another state, the
// HUD's pause button coming back, the no-life panel instead of a run, and the store page.
#pragma once
#include <functional>

#include "game/GameController.h"

namespace Files {
class Panel;
}

namespace Files::App::Screens {
// Ends a custom hide: after `seconds` the panel runs its hide action and goes.
void FinishHideAfter(Files::Panel& screen, double seconds);
// Hides `screen`; once it is hidden, the controller (when there is one) changes to `state`.
void HideInto(Files::Panel& screen, GameController* controller, GameController::State state);
// The foreground fades in over everything and `then` runs under its cover (at once when the
// scene has no foreground).
void UnderCover(GameController* controller, std::function<void()> then);
// As UnderCover, and the foreground fades out again in the same sequence once `then` ran.
void CoverWhile(GameController* controller, std::function<void()> then);
// The foreground fades out and goes.
void Uncover(GameController* controller);
// What every way out of a run does once its screen has gone: the cover lifts, the ball goes,
// the game runs on and the counter ends its time.
void LeaveRun(GameController& controller);
// The HUD hides and the controller changes to `state` once it has (at once without a HUD).
void HudInto(GameController& controller, GameController::State state);
// The HUD's pause button grows back in.
void ShowPauseButton(GameController* controller);
// With no life left, the no-life panel shows instead of a run; true when it did.
bool OfferLivesWhenNone();
// Opens the game's page in the store, where it can be rated.
void OpenStorePage();
}  // namespace Files::App::Screens
