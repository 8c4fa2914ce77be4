// A small scene for the progress and store tests: the real controller, counter, missions,
// store and game screen wired as content wires them, on an in-memory store, a seeded random
// source and a simulated clock. States are set directly and the hooks under test are called
// by the test, so each test sees only the component it is about.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FrameLoop.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/entities/Text.h"
#include "game/GameController.h"
#include "game/progress/ComponentCounter.h"
#include "game/progress/ControllerMissions.h"
#include "game/screens/ScreenGame.h"
#include "game/store/ControllerStore.h"
#include "game/world/CompnentEnvironment.h"

namespace GameTest {
// The real environment, counting the two notifications the progress components ask it for.
struct EnvironmentProbe : Files::App::CompnentEnvironment {
    int bests = 0;
    int missionsComplete = 0;
    void OnBest() override {
        ++bests;
        CompnentEnvironment::OnBest();
    }
    void OnMissionComplete() override {
        ++missionsComplete;
        CompnentEnvironment::OnMissionComplete();
    }
};

class CounterFixture : public ::testing::Test {
  protected:
    using State = Files::App::GameController::State;

    Engine::Runtime runtime;
    Engine::TweenManager* tweens = runtime.Provide(std::make_unique<Engine::TweenManager>());
    Engine::Prefs* prefs = runtime.Provide(std::make_unique<Engine::Prefs>(":memory:"));
    Engine::Resources* resources =
        runtime.Provide(std::make_unique<Engine::Resources>(std::string(SKYROLL_SOURCE_DIR) + "/assets"));
    Engine::FrameLoop loop;

    Files::App::GameController* controller = nullptr;
    EnvironmentProbe* environment = nullptr;
    Files::App::ComponentCounter* counter = nullptr;
    Files::App::ControllerMissions* missions = nullptr;
    Files::App::ControllerStore* store = nullptr;
    Files::App::Screens::ScreenGame* screen = nullptr;
    Files::Entities::Text* currencyText = nullptr;
    Files::Entities::Text* timeText = nullptr;

    CounterFixture() {
        runtime.clock.Simulate(1'700'000'000.0);
        runtime.random.Seed(7);
    }

    void TearDown() override { runtime.ResetScene(); }

    // Builds the scene; `withStore` loads the catalogue from the resources folder.
    void Build(bool withStore = false) {
        controller = Node<Files::App::GameController>("Controller");
        environment = Node<EnvironmentProbe>("Environment");
        environment->controller = controller;
        controller->environment = environment;

        screen = Node<Files::App::Screens::ScreenGame, Engine::RectTransform>("ScreenGame");
        screen->controller = controller;
        controller->screens.game = screen;

        currencyText = TextNode("Currency");
        timeText = TextNode("Time");

        counter = Node<Files::App::ComponentCounter>("Counter");
        counter->controller = controller;
        counter->currency = Node<Files::CompnentNode>("CurrencyGroup");
        counter->texts.currency = currencyText;
        counter->texts.time = timeText;
        counter->gamescreen = screen;
        controller->counter = counter;

        missions = Node<Files::App::ControllerMissions>("Missions");
        missions->controller = controller;
        controller->controllers.mission = missions;

        if (withStore) {
            store = Node<Files::App::ControllerStore>("Store");
            store->controller = controller;
            controller->controllers.store = store;
        }
        runtime.GetScene().FlushAwake();
        // The tests set the states themselves: no start-up change to MENU.
        controller->StopTweens(true);
        Frame();
    }

    // The state as ChangeState leaves it, without the entry hooks the test calls itself.
    void Enter(State state) {
        controller->p = controller->state;
        controller->state = state;
    }

    void Frame(float seconds = 1.0f / 60.0f) { loop.Step(runtime, seconds); }
    void Wait(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) Frame();
    }

    void SetMultiplier(int value) { prefs->SetInt("scoremultiplier", value); }

    template <typename T, typename TransformType = Engine::Transform>
    T* Node(const std::string& name) {
        Engine::GameObject* object = runtime.GetScene().CreateObject<TransformType>(name);
        T* node = object->AddComponent<T>();
        node->autocreate = true;
        return node;
    }

    Files::Entities::Text* TextNode(const std::string& name) {
        Engine::GameObject* object = runtime.GetScene().CreateObject<Engine::RectTransform>(name);
        object->AddComponent<Engine::Text>();
        auto* text = object->AddComponent<Files::Entities::Text>();
        text->parameter = "^1";
        text->autocreate = true;
        return text;
    }

    static std::string Shown(const Files::Entities::Text* text) {
        return text->gameObject->GetComponent<Engine::Text>()->GetText();
    }
};
}  // namespace GameTest
