// The ball's soft shadow, cast where the ball will come down: on the ground it lies under the
// ball, in a flight it waits on the plate the ball is falling toward (or, for a flight that
// misses, beside the plate at its height), so a player can steer a long springboard jump onto a
// plate while it is still far below.
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"
#include "engine/physics/PhysicsTypes.h"

namespace Engine {
class GameObject;
}
namespace Files::App {
class GameController;
}

namespace Content {
class LandingMarker : public Engine::Behaviour {
  public:
    Files::App::GameController* controller = nullptr;
    Engine::GameObject* blob = nullptr;  // the drawn shadow, shown only when a landing is found
    float lookAhead = 3.0f;              // seconds of flight followed
    float stepSeconds = 1.0f / 15.0f;    // the flight is tested in straight pieces this long

    void LateUpdate() override;

  private:
    void Hide();
    // Where a flight along `path` that hits no plate reaches the track's height beside one.
    bool BesideTrack(Engine::RaycastHit& at) const;
    std::vector<Engine::Vec3> path;  // the flight's tested points, kept between frames for its room
};
}  // namespace Content
