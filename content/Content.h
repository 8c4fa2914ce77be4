// The authored game: builds the whole scene graph of Skyroll into a runtime (cameras, light,
// sky and fog, the game controller with every reference, the world's pools and templates, the
// ball and its run-character models, the UI canvas with the prepare screen and the HUD, the
// lives keeper), after registering the generated art and sounds.
#pragma once

namespace Engine {
class Runtime;
}
namespace Files::App {
class GameController;
}

namespace Content {
// Registers the art (once per runtime) and builds the scene into the runtime's current scene.
void BuildGame(Engine::Runtime& runtime);

// The controller of the scene built last in this runtime, or nullptr when there is none.
Files::App::GameController* FindController(Engine::Runtime& runtime);
}  // namespace Content
