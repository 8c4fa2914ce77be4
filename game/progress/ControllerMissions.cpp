// The missions controller: the current mission, the run's events and the numbering.
#include "game/progress/ControllerMissions.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/Saturating.h"
#include "framework/Storage.h"
#include "game/GameController.h"

namespace Files::App {
using Files::App::Misc::Mission;

namespace {
bool InGame(const GameController* controller) {
    return controller->state == GameController::State::GAME;
}
}  // namespace

void ControllerMissions::OnStart() {
    // The mission number is the stored index plus one: the index stops one short of the
    // 32-bit end so the number never wraps to a negative one.
    // Only missions already passed can have been skipped, so the count stops at the index.
    const std::int32_t index =
        Storage::GetIntClamped("missions.index", 0, std::numeric_limits<std::int32_t>::max() - 1);
    skipped = Storage::GetIntClamped("missions.skipped", 0, index);
    mission = std::make_shared<Mission>(controller, index + 1);
}

void ControllerMissions::OnMenu() {
    gameDue = true;
    mission->OnMenu();
}
void ControllerMissions::OnGame() {
    // Restarts, revives and the way home pass through GAME to lay out a fresh world; what
    // follows from PREPARE is the new game. A resume after a pause also comes from PREPARE,
    // with no fresh world before it, and is the same game.
    if (controller->p != GameController::State::PREPARE) {
        gameDue = true;
        mission->Bank();
        return;
    }
    if (!gameDue) {
        mission->Bank();
        return;
    }
    gameDue = false;
    mission->OnGame();
}

void ControllerMissions::OnFinish() {
    // The mission handles the finish first, so a completion it records at that moment still counts
    // in the test below. An incomplete mission stays current for the next run.
    mission->OnFinish();
    if (mission->state == Mission::State::COMPLETE) NextMission();
}

void ControllerMissions::OnRevive() {
    mission->OnRevive();
}
void ControllerMissions::OnStore() {
    mission->OnStore();
}
void ControllerMissions::OnRent() {
    mission->OnRent();
}
void ControllerMissions::OnMore() {
    mission->OnMore();
}
void ControllerMissions::OnWheel() {
    mission->OnWheel();
}
void ControllerMissions::OnCapture() {
    mission->OnCapture();
}
void ControllerMissions::OnPromotion() {
    mission->OnPromotion();
}

void ControllerMissions::OnCurrency(std::int32_t value) {
    // Outside GAME the report is dropped, not kept for later.
    if (InGame(controller)) mission->OnCurrency(value);
}

void ControllerMissions::OnScore(std::int32_t value) {
    if (InGame(controller)) mission->OnScore(value);
}

void ControllerMissions::OnJump(std::int32_t value) {
    if (InGame(controller)) mission->OnJump(value);
}

void ControllerMissions::OnBoost(std::int32_t value) {
    if (InGame(controller)) mission->OnBoost(value);
}

void ControllerMissions::NextMission() {
    // At the last number there is no next one: the same mission is made afresh.
    const std::int32_t number = Saturating::Add(mission->index, 1);
    if (number == mission->index) Storage::SetInt(Mission::Key(number), 0);
    mission = std::make_shared<Mission>(controller, number);
    Save();
}

void ControllerMissions::SkipMission() {
    skipped = Saturating::Add(skipped, 1);
    NextMission();
}

void ControllerMissions::Save() {
    // Takes off the 1 that OnStart adds: a current index of 5 is stored as 4.
    Storage::SetInt("missions.index", GetCurrentMissionIndex() - 1);
    Storage::SetInt("missions.skipped", skipped);
    Storage::Save();
}

Mission* ControllerMissions::GetCurrentMission() {
    // The controller keeps ownership; NextMission drops its reference, so callers should fetch the
    // pointer again after a change.
    return mission.get();
}

std::int32_t ControllerMissions::GetCurrentMissionIndex() {
    return mission->GetIndex();
}

std::string ControllerMissions::GetCurrentMissionDescription() {
    return mission->GetDescription();
}

std::int32_t ControllerMissions::GetCompleteMissions() {
    // Never fewer than none, whatever the stored numbers say.
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, std::int64_t{mission->index} - 1 - skipped));
}
}  // namespace Files::App
