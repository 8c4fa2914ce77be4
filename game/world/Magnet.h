// The magnet carried by every run-character model: gems entering the model's magnet zone are
// caught and fly to it.
#pragma once
#include "engine/core/Behaviour.h"

namespace Files::App::Entries {
class Magnet : public Engine::Behaviour {
  public:
    void OnTriggerEnter(Engine::Collider& collider) override;
    // Offered to the model's animation clips; the game itself never calls it.
    void StopCharacter();
};
}  // namespace Files::App::Entries
