// The missions controller: the current mission, the run's events and the numbering.
#include "game/progress/ControllerMissions.h"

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
    skipped = Storage::GetInt("missions.skipped");
    mission = std::make_shared<Mission>(controller, Storage::GetInt("missions.index") + 1);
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
    mission = std::make_shared<Mission>(controller, mission->index + 1);
    Save();
}

void ControllerMissions::SkipMission() {
    skipped += 1;
    NextMission();
}

void ControllerMissions::Save() {
    Storage::SetInt("missions.index", GetCurrentMissionIndex() - 1);
    Storage::SetInt("missions.skipped", skipped);
    Storage::Save();
}

Mission* ControllerMissions::GetCurrentMission() {
    return mission.get();
}

std::int32_t ControllerMissions::GetCurrentMissionIndex() {
    return mission->GetIndex();
}

std::string ControllerMissions::GetCurrentMissionDescription() {
    return mission->GetDescription();
}

std::int32_t ControllerMissions::GetCompleteMissions() {
    return mission->index - 1 - skipped;
}
}  // namespace Files::App
