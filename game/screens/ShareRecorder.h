// Keeps the share camera's recorder running while a run is being played (GAME, not paused),
// so the share card always has the last seconds of play to replay.
#pragma once
#include "engine/core/Behaviour.h"

namespace Files {
class Capture;
}
namespace Files::App {
class GameController;
}

namespace Files::App::Misc {
class ShareRecorder : public Engine::Behaviour {
  public:
    Files::App::GameController* controller = nullptr;
    Files::Capture* capture = nullptr;

    void Update() override;
    bool IsRecording() const { return recording; }

  private:
    bool recording = false;
};
}  // namespace Files::App::Misc
