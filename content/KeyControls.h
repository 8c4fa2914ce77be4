// The desktop's keys: the arrow keys and A / D steer as a held drag does, Space or Enter starts
// the run from the prepare screen as a tap would, and P or Escape in a run does what the pause
// button does. Escape stays the back key the panels note.
#pragma once
#include "engine/core/Behaviour.h"

namespace Files::App {
class GameController;
}

namespace Content {
class KeyControls : public Engine::Behaviour {
  public:
    Files::App::GameController* controller = nullptr;
    float speed = 1;  // world units per second that a held key moves its finger

    void Update() override;

  private:
    bool held = false;  // a steering key is down and steering
};
}  // namespace Content
