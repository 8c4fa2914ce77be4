// The lives keeper: holds the lives in the preferences store, counts the refill period while
// the game runs and grants a life at the end of each one.
#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Engine {
class GameObject;
}

namespace Tallow::Package {
class TimedRewards : public Engine::Behaviour {
  public:
    std::int32_t TotalLife = 10;           // the maximum number of lives (set in the scene)
    float maxTime = 180.0f;                // the refill period in seconds (set in the scene)
    std::int32_t AddLifePerTime = 1;       // lives per period; the lives panel sets it before its first frame
    float time = 0.0f;                     // seconds elapsed in the current period
    bool isTimerReset = true;              // false right after a grant: the next frame starts a new period
    Engine::GameObject* NoLife = nullptr;  // the panel shown when no life is left

    // The keeper in the scene; when there is none, one is made on a hidden object of its own.
    static TimedRewards* instance();

    // The first keeper becomes the instance and later ones remove themselves; either way the
    // lives are seeded and the period restored.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    virtual void InitializeTimer();
    // Ignored when it asks for more lives than there are.
    virtual void Deduction(std::int32_t count);
    virtual void deductLife();
    virtual void giveLife(std::int32_t life);
    virtual void fillLives();
    virtual std::int32_t getAvailableLives();
    virtual void resetTimer();
    virtual void NoLifePanel();
    virtual std::int32_t getTimerState();

    static constexpr const char* LivesKey = "TotalLives";
    // Lives are a count: a stored value below 0 reads 0, one above this reads this (and the
    // keeper brings anything over the maximum back to it on its next frame).
    static constexpr std::int32_t MaxStoredLives = 99;
    static std::int32_t StoredLives();
    static constexpr const char* BarStateKey = "BARSTATE";

  private:
    static TimedRewards* current;
    std::uint64_t unloadingToken = 0;  // the scene list's call before a load
};
}  // namespace Tallow::Package
