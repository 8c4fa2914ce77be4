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
class More;
class ScreenCapture;
class Rent;
}  // namespace Files::App::Screens
namespace Files::App::Misc {
class DisplayApplication;
}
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
Files::App::Screens::More* BuildMore(Engine::Scene& scene, Engine::GameObject* canvas,
                                     Files::App::GameController* controller);
// With the recorder on the controller's share camera that feeds its replay.
Files::App::Screens::ScreenCapture* BuildCapture(Engine::Scene& scene, Engine::GameObject* canvas,
                                                 Files::App::GameController* controller);
// The display of another application under `parent`, and the controller's list of them when
// it has none yet.
Files::App::Misc::DisplayApplication* BuildApplication(Engine::Scene& scene, Engine::GameObject* parent,
                                                       Files::App::GameController* controller);
// The lives keeper's no-life panel, when the scene's keeper has none yet.
Engine::GameObject* BuildNoLife(Engine::Scene& scene, Engine::GameObject* canvas,
                                Files::App::GameController* controller);
// All of the above, in drawing order, with the controller's references set.
void BuildLoopScreens(Engine::Scene& scene, Engine::GameObject* canvas,
                      Files::App::GameController* controller);
}  // namespace Content::Screens
