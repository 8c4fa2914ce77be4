// A texture drawn over the element's rectangle as it is (captures, render targets).
#pragma once
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine {
class RawImage : public Graphic {
  public:
    Texture* texture = nullptr;  // none: a plain colour quad
    // x, y, width, height in texture coordinates, v = 0 at the image's top row.
    Vec4 uvRect{0, 0, 1, 1};

    void Emit(UiPainter& painter) override;
};
}  // namespace Engine
