// Switches its object off a set time after each time it is switched on (effects that show once).
#pragma once
#include "engine/core/Behaviour.h"

class DeactiveTimer : public Engine::Behaviour {
  public:
    float deactivetime = 1.0f;  // seconds of game time

    ~DeactiveTimer() override;
    void OnEnable() override;
    // A switch-off that was due goes with the object: a later enable starts afresh.
    void OnDisable() override;
};
