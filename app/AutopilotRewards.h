// The autopilot's way round the rewards: it collects a present that is due and spins a free
// wheel from the finish screen, waits for the gem shower to close by itself, and closes the
// present popup (every other time after its video). All through the buttons a player taps, so
// no state is ever changed by hand on the way. The calendar is the visits' (AutopilotVisits),
// the unlock popup of an item prize the store pilot's.
#pragma once
#include <initializer_list>

#include "engine/core/FunctionRef.h"

namespace Engine {
class GameObject;
}
namespace Files::App {
class GameController;
}

namespace App {
// Taps the first of the named buttons that is live and takes presses under `root`; false when
// there is none.
// A reference, not a copy: the pilot asks every frame and must not allocate for it.
using TapButtonIn =
    Engine::FunctionRef<bool(Engine::GameObject* root, std::initializer_list<const char*> names)>;

class AutopilotRewards {
  public:
    // A reward popup is up: true while the pilot answers it or waits for it (nothing under it
    // is to be touched then). `holdFrames` counts the frames since the pilot last acted.
    bool Overlay(Files::App::GameController& controller, int holdFrames, TapButtonIn tap);
    // On the finish screen once it has come in: true when a due present or a free wheel was
    // tapped.
    bool FromFinish(Files::App::GameController& controller, TapButtonIn tap);
    // In WHEEL: true when the pilot acted there or waits to.
    bool OnWheel(Files::App::GameController& controller, int holdFrames, TapButtonIn tap);

    int presents = 0;  // present popups opened
    int spins = 0;     // wheel spins

  private:
    bool presentUp = false;    // the present popup is up
    bool videoWanted = false;  // and its video is still to be taken
};
}  // namespace App
