// The UI kit's pictures: generated sprites for rounded buttons, panels, pills and bars, the
// icons of every button and display (painted in UiIcons.cpp), the countdown ring and the rays
// behind it, and the screens' sounds. Everything is registered in Engine::Resources under
// "UI/<name>" (sounds under "Sounds/<name>"), once per registry.
#pragma once
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace Engine {
class Resources;
}

namespace Content::Ui {
// The mission bar's picture, in pixels: the bar is drawn at this size so its fill stays round.
inline constexpr int kMissionBarWidth = 720;
inline constexpr int kMissionBarHeight = 44;

// Every sprite the kit provides, by resource path.
std::vector<std::string> SpritePaths();
// Registers `image` as a linear-filtered texture and a whole-picture sprite under `path`,
// nine-sliced with `border` pixels when it is above zero. Every painter of the UI adds its
// pictures this way.
void AddSprite(Engine::Resources& resources, const std::string& path, Engine::Image image, float border = 0);
// Adds what `resources` does not hold yet; true when it added anything.
bool Register(Engine::Resources& resources);
// One picture of the kit by its name without the "UI/" prefix ("Restart", "Ring"...); an
// empty image for a name the kit does not know.
Engine::Image Paint(const std::string& name);
}  // namespace Content::Ui
