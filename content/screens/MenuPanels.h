// The panels the main menu opens over itself: the character selection, the upgrade shop and
// the mode carousel, with the menu's three buttons that open them.
#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
namespace Files::App {
class GameController;
}

namespace Content {
class Library;
}

namespace Content::Screens {
// Builds the panels under `canvas` (over the menu) and the buttons into the menu; needs the
// ball and the menu in place.
void BuildMenuPanels(Engine::Scene& scene, Engine::GameObject* canvas, Files::App::GameController* controller,
                     Library& lib);
}  // namespace Content::Screens
