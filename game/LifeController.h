// The lives panel: the lives over the maximum and the countdown to the next life, each shown
// on two texts.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace Engine {
class Text;
}

namespace Tallow::Package {
class LifeController : public Engine::Behaviour {
  public:
    std::int32_t GiveLife = 1;  // lives per period, handed to the keeper
    Engine::Text* timer = nullptr;
    Engine::Text* timer1 = nullptr;
    Engine::Text* livesTxt = nullptr;
    Engine::Text* livesTxt1 = nullptr;
    float totalTime = 0.0f;  // seconds left to the next life, as displayed

    void Start() override;
    void Update() override;

    virtual void UpdateTimer(float secs);
    virtual void deductLife();
    virtual void giveLife();

    // "mm : ss" with the seconds rounded and 60 carried into the minutes.
    static std::string FormatCountdown(float secs);
};
}  // namespace Tallow::Package
