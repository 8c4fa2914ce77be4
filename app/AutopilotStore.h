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

    // For the report: store visits, unlock popups seen (the given item's, from the store, and
    // the drawn item's, from the finish screen's offers), and offer taps that brought no popup.
    int Visits() const { return visits; }
    int IndexPopups() const { return popups[0]; }
    int RandomPopups() const { return popups[1]; }
    int FruitlessOffers() const { return fruitless; }

  private:
    Engine::GameObject* InStore(Files::App::GameController& gc, Engine::Scene& scene);

    int step = 0;  // how far through its visit the pilot has gone
    bool inStore = false;
    bool inPopup = false;
    int offerAt = -1;  // the finish screen (by its entry count) whose unlock offer was taken
    bool offerPending = false;
    int visits = 0;
    std::array<int, 2> popups{};
    int fruitless = 0;
};
}  // namespace App
