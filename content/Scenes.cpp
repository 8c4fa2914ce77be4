// Listing the splash and the game scene and opening the first one.
#include "content/Scenes.h"

#include <memory>

#include "content/Content.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"

namespace Content {
void BuildScenes(Engine::Runtime& runtime) {
    Engine::SceneManager* scenes = runtime.Find<Engine::SceneManager>();
    if (!scenes) scenes = runtime.Provide(std::make_unique<Engine::SceneManager>());
    if (scenes->Count() == 0) {
        scenes->Add("Splash", BuildSplash);
        scenes->Add("Game", BuildGame);
    }
    scenes->LoadNow(runtime, scenes->startIndex);
}
}  // namespace Content
