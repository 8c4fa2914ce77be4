// The layouts of the loop's screens: each builder makes its screen under the canvas in canvas
// units (1080 x 1920, centre origin, y up), binds its buttons to the screen's handlers and
// hands the screen back for the controller's references.
#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Files::App {
class GameController;
}
namespace Files::App::Screens {
class MainMenu;
class ScreenFinish;
class ScreenRevive;
}  // namespace Files::App::Screens
namespace Files::App::Popups {
class Pause;
}

namespace Content::Screens {
Files::App::Screens::MainMenu* BuildMainMenu(Engine::Scene& scene, Engine::GameObject* canvas,
                                             Files::App::GameController* controller);
Files::App::Screens::ScreenFinish* BuildFinish(Engine::Scene& scene, Engine::GameObject* canvas,
                                               Files::App::GameController* controller);
Files::App::Screens::ScreenRevive* BuildRevive(Engine::Scene& scene, Engine::GameObject* canvas,
                                               Files::App::GameController* controller);
Files::App::Popups::Pause* BuildPause(Engine::Scene& scene, Engine::GameObject* canvas,
                                      Files::App::GameController* controller);
// The lives keeper's no-life panel, when the scene's keeper has none yet.
Engine::GameObject* BuildNoLife(Engine::Scene& scene, Engine::GameObject* canvas,
                                Files::App::GameController* controller);
// All of the above, in drawing order, with the controller's references set.
void BuildLoopScreens(Engine::Scene& scene, Engine::GameObject* canvas,
                      Files::App::GameController* controller);
}  // namespace Content::Screens
