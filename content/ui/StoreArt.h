// The store's own pictures and sounds: the badges' icons that the kit lacks (YouTube, flag,
// challenge target, tick, lock, the "new" ribbon) and the buy, refuse and unlock sounds.
// Registered in Engine::Resources under "UI/<name>" and "Sounds/<name>", once per registry.
#pragma once
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace Engine {
class Resources;
}

namespace Content::Ui {
// Every sprite this file provides, by resource path.
std::vector<std::string> StoreSpritePaths();
// One picture by its name without the "UI/" prefix; an empty image for a name it does not know.
Engine::Image PaintStoreIcon(const std::string& name);
// Adds what `resources` does not hold yet, in the current resources when none is given.
void EnsureStoreArt();
bool RegisterStoreArt(Engine::Resources& resources);
}  // namespace Content::Ui
