// The layouts of the store: the store screen with its grid templates, drawn under the gem
// counter, and what draws over every screen: the two unlock popups and the store's cover.
#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Files::App {
class GameController;
}
namespace Files::App::Screens {
class ScreenStore;
}
namespace Files::App::Popups {
class UnlockIndex;
class UnlockRandom;
}  // namespace Files::App::Popups

namespace Content::Screens {
// The store screen, its tile and heading pools (their templates wake with the rest of the
// scene, so the store can build its grid as soon as the catalogue loads), bound to the
// controller.
Files::App::Screens::ScreenStore* BuildStore(Engine::Scene& scene, Engine::GameObject* canvas,
                                             Files::App::GameController* controller);
// The unlock popups and the store's cover, over everything built so far, bound to the
// controller.
void BuildStoreOverlays(Engine::Scene& scene, Engine::GameObject* canvas,
                        Files::App::GameController* controller);
}  // namespace Content::Screens
