// The UI kit of the loop's screens: generated sprites for rounded buttons and panels, the icons
// of every button (play, restart, next, home, pause, store, settings, video, share, gem,
// heart, the social badges, the rate star, unlock, wheel, close), the countdown ring and the
// rays behind it, and the screens' sounds. Everything is registered in Engine::Resources under
// "UI/<name>" (sounds under "Sounds/<name>"), once per registry.
#pragma once
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace Engine {
class Resources;
}

namespace Content::Ui {
// Every sprite the kit provides, by resource path.
std::vector<std::string> SpritePaths();
// Adds what `resources` does not hold yet; true when it added anything.
bool Register(Engine::Resources& resources);
// One picture of the kit by its name without the "UI/" prefix ("Restart", "Ring"...); an
// empty image for a name the kit does not know.
Engine::Image Paint(const std::string& name);
}  // namespace Content::Ui
