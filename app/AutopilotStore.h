// The pilot's use of the store and the unlock popups: now and then it opens the store from the
// menu or the finish screen, buys what the balance pays for on both tabs, selects a design it
// owns and closes again; it takes the finish screen's unlock offers and closes every unlock
// popup once its OK button has come in. It taps like a player, through the pointer.
#pragma once
#include <array>

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
namespace Files::App {
class GameController;
}

namespace App {
class StorePilot {
  public:
    // The object to tap this frame, or nullptr. `busy` is set when an unlock popup is up: the
    // pilot then leaves everything under it alone. `waited` counts the frames since the last
    // tap or state change; `entered` the entries into each state so far.
    Engine::GameObject* Step(Files::App::GameController& gc, Engine::Scene& scene, int waited,
                             const std::array<int, 13>& entered, bool& busy);

  private:
    Engine::GameObject* InStore(Files::App::GameController& gc, Engine::Scene& scene);

    int step = 0;  // how far through its visit the pilot has gone
    bool inStore = false;
};
}  // namespace App
