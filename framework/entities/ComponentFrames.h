// A text that shows the frame rate, refreshed every `frames` frames.
#pragma once
#include "framework/entities/Text.h"

namespace Files {
class ComponentFrames : public Files::Entities::Text {
  public:
    float count = 0;    // frames counted
    float time = 0;     // seconds counted
    float frames = 30;  // frames per refresh of the display

    void Update() override;
};
}  // namespace Files
