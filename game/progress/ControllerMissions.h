// Holds the current mission, passes the run's events to it and moves the numbering on after a
// completion or a skip.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "game/progress/Mission.h"
#include "game/world/Entity.h"

namespace Files::App {
class ControllerMissions : public Files::App::Entries::Entity {
  public:
    std::shared_ptr<Files::App::Misc::Mission> mission;
    std::int32_t skipped = 0;
    // A run or a revive is due to start: the next entry into GAME from PREPARE is one more game.
    bool gameDue = true;

    void OnStart() override;

    virtual void OnMenu();
    // Counts a game only when a run or a revive starts rolling, not on a resume after a pause
    // nor on the passages through GAME that lay out a fresh world.
    virtual void OnGame();
    // Replaces a completed mission by the next number.
    virtual void OnFinish();
    virtual void OnRevive();
    virtual void OnStore();
    virtual void OnRent();
    virtual void OnMore();
    virtual void OnWheel();
    virtual void OnCapture();
    virtual void OnPromotion();
    // The event reports count only in GAME.
    virtual void OnCurrency(std::int32_t value);
    virtual void OnScore(std::int32_t value);
    virtual void OnJump(std::int32_t value);
    virtual void OnBoost(std::int32_t value);
    virtual void NextMission();
    virtual void SkipMission();
    virtual void Save();
    virtual Files::App::Misc::Mission* GetCurrentMission();
    virtual std::int32_t GetCurrentMissionIndex();
    virtual std::string GetCurrentMissionDescription();
    // Every number below the current one was completed or skipped.
    virtual std::int32_t GetCompleteMissions();
};
}  // namespace Files::App
