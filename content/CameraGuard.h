// Keeps the main camera out of the track: when the ball drops past a plate's edge, the rig
// follows it down, and without this the camera would sink through the plate it hangs over.
// Held up over the plate, the camera tilts down after the ball so that it stays in the picture.
#pragma once
#include "engine/core/Behaviour.h"

namespace Files::App {
class GameController;
}

namespace Content {
class CameraGuard : public Engine::Behaviour {
  public:
    Files::App::GameController* controller = nullptr;
    float clearance = 1.5f;  // the least height kept over any solid piece under the camera
    float reach = 60.0f;     // how far above the camera a piece can be and still be found
    float pitch = 55.0f;     // the camera's own downward tilt, in degrees, while it is not held up

    // After the rig has been placed for the frame and before the picture is drawn.
    void LateUpdate() override;

  private:
    // How far the camera must rise to keep its clearance over the piece under it.
    float Lift() const;
};
}  // namespace Content
