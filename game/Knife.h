// A thrown knife's reaction to hits: the first throws it up with a spin and slows the world,
// later ones stop it dead and push it along its own up axis. It belongs to no scene of the
// game; its slow-down is undone when it goes away, so it can never leak into a run.
#pragma once
#include "engine/core/Behaviour.h"

class Knife : public Engine::Behaviour {
  public:
    void HitKnife();
    void OnDestroy() override;

  private:
    bool hit = false;
};
