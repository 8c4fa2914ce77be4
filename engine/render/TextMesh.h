// A text placed in the 3D world (labels on world pieces): its string, colour and size. The
// framework's colour, fade and text operations read and write it; drawing it is the
// renderer's business.
#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace Engine {
class TextMesh : public Behaviour {
  public:
    std::string text;
    Color color = Color::White();
    float characterSize = 1.0f;  // world units per em at font size 0
    int fontSize = 0;            // 0: the font's own size
};
}  // namespace Engine
