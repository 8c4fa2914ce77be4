// A one-shot effect: each time its object is switched on it throws a burst from the emitter
// on the same object and switches itself off again once the particles have died, so the
// effect pool finds it free.
#pragma once
#include "engine/core/Behaviour.h"

namespace Content {
class Burst : public Engine::Behaviour {
  public:
    int count = 14;
    float lifetime = 0.6f;  // seconds until the object switches itself off
    float age = 0;

    void OnEnable() override;
    void Update() override;
};
}  // namespace Content
