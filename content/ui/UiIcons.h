// The one painter of the UI's icons: white shapes on a clear 128-pixel square, tinted by the
// image's colour, or painted in their own colours where a badge has them (gem, heart, the
// social badges, the stars, the power-ups).
#pragma once
#include <string>

#include "engine/render/Image.h"

namespace Content::Ui {
// The icon by its name without the "UI/" prefix ("Restart", "Gem"...); a clear square for a
// name it does not know.
Engine::Image PaintIcon(const std::string& name);
}  // namespace Content::Ui
