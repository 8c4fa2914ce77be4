// The splash scene's script: shows the logo for a moment, then loads the game scene.
#pragma once
#include "engine/core/Behaviour.h"

class SplashScreen : public Engine::Behaviour {
  public:
    float delay = 0.3f;  // seconds of game time on the splash
    int nextScene = 1;   // the game scene's build index

    ~SplashScreen() override;
    void Start() override;
};
