// What the skyroll executable does with its command line: pick the backend (a window, or
// headless when asked or when there is no display), build the scene, then play it, run the
// frames, or drive a scenario. Later layers plug in the scene, the sandbox, their script
// commands and queries, and the autopilot.
#pragma once
#include <functional>

#include "engine/platform/Platform.h"

namespace App {
class ScenarioDriver;

struct Extensions {
    Engine::SceneBuilder scene;    // the game; an empty scene when unset
    Engine::SceneBuilder sandbox;  // the engine's smoke-test scene for --sandbox
    // Adds the commands and queries of the layers above the engine.
    std::function<void(ScenarioDriver&)> registerScript;
    // Turns the bot on for --autopilot once the scene is built; false when there is none.
    std::function<bool(Engine::Platform&)> autopilot;
    // The build index a scenario starts on unless --splash asks for the first scene; every
    // other run starts on the first scene (index 0).
    int scriptStartScene = 0;
};

// The exit status: 0 fine, 1 a failed run or check, 2 a usage or script error.
int RunSkyroll(int argc, char** argv, const Extensions& extensions);
}  // namespace App
