// The layouts of the progression displays: the in-run banners for a new best and a completed
// mission, the mission panel with its progress bar and skip button, the mission reward popup
// with its gem shower, and the scene's advertising and analytics hooks.
//
// The mission panel is centred on its own position: a 860 x 300 card, with the skip button
// hidden behind it until the panel's room opens (its height grows from 0 to 200) and the
// 100-unit button rises out above the card's upper edge, where the finish screen's buttons
// were before they moved up by 130.
#pragma once

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Files::App {
class AdWrapper;
class ControllerNotifications;
class GameController;
namespace Misc {
class DisplayMissions;
}
namespace Popups {
class CurrencyMission;
}
}  // namespace Files::App

namespace Content::Displays {
// The three banners under `canvas`, dormant, and their controller as `controllers.notifications`.
Files::App::ControllerNotifications* BuildNotifications(Engine::Scene& scene, Engine::GameObject* canvas,
                                                        Files::App::GameController* controller);
// A mission panel under `parent`, dormant until its owner makes it live.
Files::App::Misc::DisplayMissions* BuildMissionPanel(Engine::Scene& scene, Engine::GameObject* parent,
                                                     Files::App::GameController* controller);
// The popup under `canvas` as `popups.currency.mission`, with the gem pool of its shower as
// the elements' `currency` pool.
Files::App::Popups::CurrencyMission* BuildMissionReward(Engine::Scene& scene, Engine::GameObject* canvas,
                                                        Files::App::GameController* controller);
// The advertising wrapper and the analytics tracker, on an object of their own.
Files::App::AdWrapper* BuildServices(Engine::Scene& scene, Files::App::GameController* controller);
}  // namespace Content::Displays
