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

    void OnEnable() override;
    void Update() override;

    // Back to the oldest recorded frame.
    void Reset();
    // Shows the frame at `index` and steps towards the newest; nothing below two frames.
    void Apply();
};
}  // namespace Files
