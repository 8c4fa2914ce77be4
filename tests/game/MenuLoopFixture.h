// The play scene of the flow tests with the loop's screens added as the authored scene builds
// them (menu, finish, revive, pause and the no-life panel), a store, a ball, the HUD's pause
// button, the environment's fade layers and the lives keeper.
#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "content/displays/Displays.h"
#include "content/screens/Layouts.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/entities/Button.h"
#include "game/DataMaster.h"
#include "game/TimedRewards.h"
#include "game/screens/MainMenu.h"
#include "game/screens/Pause.h"
#include "game/screens/ScreenFinish.h"
#include "game/screens/ScreenRevive.h"
#include "game/store/ControllerStore.h"
#include "tests/game/ControllerFixture.h"

namespace GameTest {
class MenuLoopFixture : public ControllerFixture {
  protected:
    Files::App::ControllerStore* store = nullptr;
    Files::App::Entries::Character* ball = nullptr;
    Files::App::Screens::MainMenu* menu = nullptr;
    Files::App::Screens::ScreenFinish* finish = nullptr;
    Files::App::Screens::ScreenRevive* revive = nullptr;
    Files::App::Popups::Pause* pause = nullptr;
    Files::Entities::Button* pauseButton = nullptr;
    Tallow::Package::TimedRewards* lives = nullptr;
    Engine::Prefs* prefs = runtime.Find<Engine::Prefs>();
    // Screens a test adds under and over the loop's, as the authored scene orders them.
    std::function<void(Engine::GameObject* canvas)> screensUnder;
    std::function<void(Engine::GameObject* canvas)> screensOver;

    MenuLoopFixture() {
        // The store's catalogue is read from the shipped assets.
        if (Engine::Resources* resources = runtime.Find<Engine::Resources>())
            resources->SetAssetsFolder(std::string(SKYROLL_SOURCE_DIR) + "/assets");
    }

    // Built and past the start-up: the controller is in MENU with the menu on screen.
    void BuildLoop() {
        Build([&] {
            store = Add<Files::App::ControllerStore>("Store");
            store->controller = controller;
            controller->controllers.store = store;
            ball = AddBall();
            environment->background = Layer("Background");
            environment->foreground = Layer("Foreground", false);
            pauseButton = scene.CreateObject<Engine::RectTransform>("Pause", game->gameObject)
                              ->AddComponent<Files::Entities::Button>();
            game->buttons.pause = pauseButton;
            pauseButton->pointerClick.Subscribe([this] { game->OnPause(true); });
            Engine::GameObject* keeper = scene.CreateObject("Lives");
            keeper->AddComponent<DataMaster>();
            lives = keeper->AddComponent<Tallow::Package::TimedRewards>();
            Engine::GameObject* canvas = scene.CreateObject<Engine::RectTransform>("Canvas");
            canvas->AddComponent<Engine::Canvas>();
            if (screensUnder) screensUnder(canvas);
            Content::Screens::BuildLoopScreens(scene, canvas, controller);
            if (screensOver) screensOver(canvas);
            Content::Displays::BuildMissionReward(scene, canvas, controller);
            menu = controller->screens.menu;
            finish = controller->screens.finish;
            revive = controller->screens.revive;
            pause = controller->popups.pause;
        });
        StartUp();
    }

    Files::CompnentNode* Layer(const std::string& name, bool live = true) {
        Engine::GameObject* o = scene.CreateObject<Engine::RectTransform>(name);
        o->AddComponent<Engine::CanvasGroup>();
        auto* node = o->AddComponent<Files::CompnentNode>();
        node->autocreate = live;
        return node;
    }

    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // A click as the UI event system delivers it: ignored while the button is not interactable.
    static void Press(Files::Entities::Button* button) {
        const Engine::PointerEventData data{};
        button->OnPointerDown(data);
        button->OnPointerUp(data);
        button->OnPointerClick(data);
    }

    // From MENU into a running GAME, as a player gets there: play, then the first touch.
    void StartRun() {
        Press(menu->buttons.start);
        Seconds(0.6f);
        ASSERT_EQ(controller->state, State::PREPARE);
        control->OnPointerDown();
        control->OnPointerUp();
        Seconds(0.3f);
        ASSERT_EQ(controller->state, State::GAME);
    }

    // The run ends with `score`; returns on the frame the loss decision, 0.1 s later, has
    // moved on (or after a second when it stays in LOSE).
    void LoseWith(std::int32_t score) {
        counter->values.score.current = score;
        controller->ChangeState(State::LOSE);
        for (int frame = 0; frame < 60 && controller->state == State::LOSE; ++frame) Frame();
    }

    int Lives() const { return prefs->GetInt("TotalLives", 0); }
};
}  // namespace GameTest
