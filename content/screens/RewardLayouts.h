// The layouts of the reward screens and popups: the wheel of fortune, the promotion calendar,
// the present popup and the gem reward popup. Each builder makes its panel under the canvas in
// canvas units (1080 x 1920, centre origin, y up), binds its buttons and sets the controller's
// reference to it.
#pragma once
#include <functional>

#include "engine/core/Types.h"

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
namespace Files {
class CompnentNode;
}
namespace Files::Entities {
class Button;
class Text;
}  // namespace Files::Entities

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
Files::App::Screens::ScreenPromotion* BuildPromotion(Engine::Scene& scene, Engine::GameObject* canvas,
                                                     Files::App::GameController* controller);
Files::App::Screens::ScreenWheel* BuildWheel(Engine::Scene& scene, Engine::GameObject* canvas,
                                             Files::App::GameController* controller);
// The finish screen's wheel offer, with its free and locked looks.
Files::Entities::Button* BuildWheelOffer(Engine::Scene& scene, Engine::GameObject* parent,
                                         Engine::Vec2 position, Engine::Vec2 size,
                                         Files::App::GameController* controller, std::function<void()> click);
// The wheel's sparkle pool as the elements' `wheelParticle`; after the wheel is built.
void BuildSparkles(Engine::Scene& scene, Files::App::GameController* controller);
// The finish screen's timed present.
Files::Entities::Button* BuildPresentButton(Engine::Scene& scene, Engine::GameObject* parent,
                                            Engine::Vec2 position, Engine::Vec2 size,
                                            Files::App::GameController* controller);
// What the present popup and the gem reward popup share under their `root`: a full-screen
// backdrop that takes every touch, the turning rays and the present at height `presentY`, and
// the gem badge with its caption and amount at `badgeY`.
struct GiftStage {
    Files::CompnentNode* background = nullptr;
    Files::CompnentNode* rays = nullptr;
    Files::CompnentNode* present = nullptr;
    Files::Entities::Text* amount = nullptr;
    Files::CompnentNode* badge = nullptr;
};
GiftStage BuildGiftStage(Engine::Scene& scene, Engine::GameObject* root, float presentY, float badgeY,
                         const char* caption);
Files::App::Popups::CurrencyPresent* BuildCurrencyPresent(Engine::Scene& scene, Engine::GameObject* canvas,
                                                          Files::App::GameController* controller);
Files::App::Popups::CurrencyPromotion* BuildCurrencyPromotion(Engine::Scene& scene,
                                                              Engine::GameObject* canvas,
                                                              Files::App::GameController* controller);
// The wheel and the calendar, under the popups of the loop's screens.
void BuildRewardScreens(Engine::Scene& scene, Engine::GameObject* canvas,
                        Files::App::GameController* controller);
// The present and gem reward popups and the wheel's sparkle pool, over everything. Builds
// templates for pools, so it runs once every other reference of the scene is in place.
void BuildRewards(Engine::Scene& scene, Engine::GameObject* canvas, Files::App::GameController* controller);
}  // namespace Content::Screens
