// The layouts of the reward screens and popups: the wheel of fortune, the promotion calendar,
// the present popup and the gem reward popup. Each builder makes its panel under the canvas in
// canvas units (1080 x 1920, centre origin, y up), binds its buttons and sets the controller's
// reference to it.
#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Files::App {
class GameController;
}
namespace Files::App::Screens {
class ScreenWheel;
class ScreenPromotion;
}  // namespace Files::App::Screens
namespace Files::App::Popups {
class CurrencyPresent;
class CurrencyPromotion;
}  // namespace Files::App::Popups

namespace Content::Screens {
Files::App::Popups::CurrencyPromotion* BuildCurrencyPromotion(Engine::Scene& scene,
                                                              Engine::GameObject* canvas,
                                                              Files::App::GameController* controller);
// All of the reward panels, in drawing order, with the controller's references set. Builds
// templates for pools, so it runs once every other reference of the scene is in place.
void BuildRewards(Engine::Scene& scene, Engine::GameObject* canvas, Files::App::GameController* controller);
}  // namespace Content::Screens
