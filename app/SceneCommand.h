// The `scene load N` command: loads the scene with build index N at the end of the next frame
// (0 is the splash, 1 the game), the way the game's own scene changes happen.
#pragma once

namespace App {
class ScenarioDriver;

void RegisterSceneCommand(ScenarioDriver& driver);
}  // namespace App
