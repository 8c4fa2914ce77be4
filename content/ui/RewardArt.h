// The generated pictures and sounds of the reward screens: the wheel's slice wedge, pointer,
// hub and sparkle, ball and plate prize icons, and the spin, tick, stop and present sounds.
// Sprites are registered under "UI/<name>", sounds under "Sounds/<name>", once per registry.
#pragma once
#include <string>

#include "engine/render/Image.h"

namespace Engine {
class Resources;
}

namespace Content::Ui {
// Adds what `resources` does not hold yet.
void RegisterRewardArt(Engine::Resources& resources);
// One picture by its name without the "UI/" prefix ("Slice", "Pointer", ...); empty when unknown.
Engine::Image PaintReward(const std::string& name);
}  // namespace Content::Ui
