// The game's one state machine: the references every component reaches the game through, the
// thirteen states with their entry hooks and per-frame updates, pausing, and the power-up
// placement window.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "framework/controllers/Controller.h"

namespace Engine {
class Camera;
class GameObject;
class RenderTexture;
}  // namespace Engine

namespace Files::App {
class ControllerStore;
class ControllerStreak;
class ControllerMissions;
class ControllerApplications;
class ControllerNotifications;
class UIComponentControl;
class ComponentCounter;
class ComponentGenerator;
class CompnentEnvironment;
class ComponentElements;
}  // namespace Files::App

namespace Files::App::Entries {
class Character;
}

namespace Files::App::Screens {
class MainMenu;
class ScreenGame;
class ScreenPrepare;
class ScreenFinish;
class ScreenRevive;
class ScreenStore;
class Rent;
class More;
class ScreenWheel;
class ScreenCapture;
class ScreenPromotion;
}  // namespace Files::App::Screens

namespace Files::App::Popups {
class Pause;
class CurrencyMission;
class CurrencyPresent;
class CurrencyPromotion;
class UnlockIndex;
class UnlockRandom;
}  // namespace Files::App::Popups

namespace Files::App {
class GameController : public Files::Controllers::Controller {
  public:
    enum class State : std::int32_t {
        NONE = 0,
        LOSE = 1,
        MENU = 2,
        PREPARE = 3,
        GAME = 4,
        FINISH = 5,
        REVIVE = 6,
        STORE = 7,
        RENT = 8,
        MORE = 9,
        WHEEL = 10,
        CAPTURE = 11,
        PROMOTION = 12
    };

    struct Cameras {
        Files::CompnentNode* parent = nullptr;  // carries the camera rig
        Files::CompnentNode* main = nullptr;
        Files::CompnentNode* share = nullptr;
        Files::CompnentNode* ui = nullptr;
    };
    struct Controllers {
        ControllerStore* store = nullptr;
        ControllerStreak* streak = nullptr;
        ControllerMissions* mission = nullptr;
        ControllerApplications* applications = nullptr;
        ControllerNotifications* notifications = nullptr;
    };
    struct Screens {
        Files::App::Screens::MainMenu* menu = nullptr;
        Files::App::Screens::ScreenGame* game = nullptr;
        Files::App::Screens::ScreenPrepare* prepare = nullptr;
        Files::App::Screens::ScreenFinish* finish = nullptr;
        Files::App::Screens::ScreenRevive* revive = nullptr;
        Files::App::Screens::ScreenStore* store = nullptr;
        Files::App::Screens::Rent* rent = nullptr;
        Files::App::Screens::More* more = nullptr;
        Files::App::Screens::ScreenWheel* wheel = nullptr;
        Files::App::Screens::ScreenCapture* capture = nullptr;
        Files::App::Screens::ScreenPromotion* promotion = nullptr;
        Engine::GameObject* GetLifePanel = nullptr;  // the lives panel
    };
    struct Popups {
        struct Currency {
            Files::App::Popups::CurrencyMission* mission = nullptr;
            Files::App::Popups::CurrencyPresent* present = nullptr;
            Files::App::Popups::CurrencyPromotion* promotion = nullptr;
        };
        struct Unlock {
            Files::App::Popups::UnlockIndex* index = nullptr;
            Files::App::Popups::UnlockRandom* random = nullptr;
        };
        Files::App::Popups::Pause* pause = nullptr;
        Currency currency;
        Unlock unlock;
    };

    Cameras cameras;
    bool spawn = false;  // a power-up was placed less than 10 s of game time ago
    Controllers controllers;
    Entries::Character* character = nullptr;
    UIComponentControl* control = nullptr;
    ComponentCounter* counter = nullptr;
    ComponentGenerator* generator = nullptr;
    CompnentEnvironment* environment = nullptr;
    ComponentElements* elements = nullptr;
    Screens screens;
    Popups popups;
    Engine::RenderTexture* shareRenderTexture = nullptr;
    State state = State::NONE;
    State p = State::NONE;  // the previous state

    GameController() = default;
    ~GameController() override;

    virtual void OnLose(std::int32_t parameter);
    virtual void OnMenu(std::int32_t parameter);
    virtual void OnPrepare(std::int32_t parameter);
    virtual void OnGame(std::int32_t parameter);
    virtual void OnFinish(std::int32_t parameter);
    virtual void OnRevive(std::int32_t parameter);
    virtual void OnStore(std::int32_t parameter);
    virtual void OnRent(std::int32_t parameter);
    virtual void OnMore(std::int32_t parameter);
    virtual void OnWheel(std::int32_t parameter);
    virtual void OnCapture(std::int32_t parameter);
    virtual void OnPromotion(std::int32_t parameter);
    // Takes every pooled world piece down and clears the streak.
    virtual void Reset();
    // NONE returns to the previous state; a change to the current state is ignored.
    virtual void ChangeState(State value, std::int32_t parameter = 0);
    virtual void UpdateMenu();
    virtual void UpdatePrepare();
    virtual void UpdateGame();
    virtual void UpdateFinish();
    virtual void UpdateRevive();
    virtual void UpdateStore();
    virtual void UpdateRent();
    virtual void UpdateMore();
    virtual void UpdateWheel();
    virtual void UpdateCapture();
    virtual void UpdatePromotion();
    virtual void UpdateStates();

    // Starts the power-up timer and, 0.1 s later, enters MENU (or PROMOTION when one is due).
    void OnStart() override;
    void Update() override;
    // The main camera node's camera.
    Engine::Camera* GetCamera() override;
    // Going to the background (or coming back) during GAME pauses; nothing otherwise.
    void ApplicationPause() override;
    void ApplicationFocus() override {}
    void OnPause() override;
    void OnResume() override;

    // Chooses what the next completed rewarded video pays: "cash_reward" lives, "revive_reward"
    // the revive, anything else 100 gems. Starts no video.
    virtual void CallRewardedAd(const std::string& str);
    // Shows a rewarded video that pays through CheckCharacterReward when it completes.
    virtual void ReviveReward();
    // Pays the stored reward; the choice is kept, so a later video pays it again.
    virtual void CheckCharacterReward();
    virtual void SHowInterAd();
    virtual void CallInterstitial() {}
    using Controller::OnPurchaseReady;
    using Controller::OnPurchaseRestore;
    // "noads" restored: the settings screen refreshes its buttons.
    void OnPurchaseRestore(const std::string& parameter) override;
    void OnPurchaseReady(const std::string& parameter) override {}

    static constexpr const char* RewardAwardKey = "RewardAward";

    // Opens the power-up window: no other power-up is placed for 10 s of game time.
    void SpawnPowerup();
    // The promotion screen's answer; false while the game has no promotion screen.
    bool IsPromotionDue();

  private:
    Engine::Event<std::string>::Token restoreToken = 0;

    // Closes the window after `seconds` of game time. A new window replaces the routine of
    // the last one, so an older routine cannot close a newer window early.
    void spawndelay(float seconds);
    std::uint64_t spawnRoutine = 0;
};
}  // namespace Files::App
