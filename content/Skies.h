// The skies of the game's modes, one per mode, shared by the splash and the menu for as long
// as the resources live (so a sky chosen in one scene is still there in the next).
#pragma once
#include <vector>

namespace Engine {
class Material;
class Resources;
}  // namespace Engine

namespace Content::Skies {
// The sky materials in mode order; their names are the modes' names.
std::vector<Engine::Material*> All(Engine::Resources& resources);
}  // namespace Content::Skies
