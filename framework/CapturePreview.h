// Loops a recorder's frames in the object's raw UI image, oldest to newest, one recorded frame
// per displayed frame.
#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace Files {
class Capture;

class CapturePreview : public Engine::Behaviour {
  public:
    Capture* capture = nullptr;  // set in the scene
    std::int32_t index = 0;      // the frame shown next
    // Displayed frames each recorded frame stays up (1: one each), to play a recorder that
    // keeps one frame in several at the speed it was played.
    std::int32_t hold = 1;

    void OnEnable() override;
    void Update() override;

    // Back to the oldest recorded frame.
    void Reset();
    // Shows the frame at `index` and steps towards the newest; nothing below two frames.
    void Apply();

  private:
    std::int32_t held = 0;  // displayed frames the current one has stayed
};
}  // namespace Files
