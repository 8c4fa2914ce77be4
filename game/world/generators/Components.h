// The base of the track generators: where the next piece goes, and whether the generator still
// wants to lay one.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace Files::App {
class GameController;
}

namespace Files::App::Generators {
class Components : public Engine::Behaviour {
  public:
    Files::App::GameController* controller = nullptr;
    bool active = false;
    // The next piece's place, in the frame of the environment's parent node.
    Engine::Vec3 position{0};

    virtual void Reset();
    virtual void Create() {}
    // True while the next piece would lie less than `distance` ahead of the camera.
    virtual bool State();
    virtual Engine::Vec3 GetPosition();
};
}  // namespace Files::App::Generators
