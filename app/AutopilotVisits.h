// The autopilot's visits to the settings, capture, store and wheel screens and the daily calendar:
// from some finish screens it opens one of them by its button, and on them it leaves the way a
// player does, so soaks and demos pass through every screen without forcing a state.
#pragma once
#include <initializer_list>

#include "engine/core/FunctionRef.h"

namespace Files::App {
class GameController;
}

namespace App {
// Taps the first of the named buttons on screen; false when none is there.
using TapButton = Engine::FunctionRef<bool(std::initializer_list<const char*>)>;

// Called once the pilot has waited on a finish screen: true when it opened another screen
// (every third visit the capture, every fifth the wheel or the store, every seventh the
// settings). `visits` counts the calls.
bool VisitFromFinish(int& visits, TapButton tap);
// On the settings, capture, store, wheel or calendar screen: true when the pilot acted there
// (or waits to).
bool VisitScreen(Files::App::GameController& controller, int holdFrames, TapButton tap);
}  // namespace App
