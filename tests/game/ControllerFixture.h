// A small play scene for the flow tests: the controller, the environment hub, the touch
// control, counter, streak, missions, the pools' registry, the prepare and game screens and a
// camera rig, wired the way the authored scene wires them, on a headless engine.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Subsystems.h"
#include "engine/render/Camera.h"
#include "framework/Pool.h"
#include "framework/entities/Text.h"
#include "game/GameController.h"
#include "game/UIComponentControl.h"
#include "game/progress/ComponentCounter.h"
#include "game/progress/ControllerMissions.h"
#include "game/progress/ControllerStreak.h"
#include "game/screens/ScreenGame.h"
#include "game/screens/ScreenPrepare.h"
#include "game/world/Character.h"
#include "game/world/CompnentEnvironment.h"
#include "game/world/ComponentElements.h"

namespace GameTest {
using State = Files::App::GameController::State;

// The real controller, noting which entry hooks ran.
struct RecordingController : Files::App::GameController {
    // Holds the hooks in the order they ran, repeats included, and is not cleared between steps,
    // so a test compares the whole history from start-up on. Only the six states overridden below
    // leave an entry; a change to STORE or NONE adds nothing.
    std::vector<State> entered;
    void OnLose(std::int32_t p) override {
        // Noted before the base hook runs, here and in the other overrides, so if that hook
        // changes the state itself, the nested entry still lands after this one.
        Note(State::LOSE);
        GameController::OnLose(p);
    }
    void OnMenu(std::int32_t p) override {
        Note(State::MENU);
        GameController::OnMenu(p);
    }
    void OnPrepare(std::int32_t p) override {
        Note(State::PREPARE);
        GameController::OnPrepare(p);
    }
    void OnGame(std::int32_t p) override {
        Note(State::GAME);
        GameController::OnGame(p);
    }
    void OnFinish(std::int32_t p) override {
        Note(State::FINISH);
        GameController::OnFinish(p);
    }
    void OnRevive(std::int32_t p) override {
        Note(State::REVIVE);
        GameController::OnRevive(p);
    }
    void Note(State s) { entered.push_back(s); }
};

// Nothing is built in the constructor: a derived test calls Build, with extra pieces if it needs
// them, and then StartUp to reach MENU.
class ControllerFixture : public ::testing::Test {
  protected:
    // Must stay declared ahead of `scene`, whose initialiser calls into it; members are
    // initialised in order of declaration.
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.GetScene();
    Engine::FrameLoop loop;

    // These pointers are null until Build fills them. They only refer to components on scene
    // objects, and TearDown destroys those objects, so nothing here is deleted by hand.
    RecordingController* controller = nullptr;
    Files::App::CompnentEnvironment* environment = nullptr;
    Files::App::UIComponentControl* control = nullptr;
    Files::App::ComponentCounter* counter = nullptr;
    Files::App::ControllerStreak* streak = nullptr;
    Files::App::ControllerMissions* missions = nullptr;
    Files::App::ComponentElements* elements = nullptr;
    Files::App::Screens::ScreenGame* game = nullptr;
    Files::App::Screens::ScreenPrepare* prepare = nullptr;
    Files::CompnentNode* camera = nullptr;
    Files::CompnentNode* rig = nullptr;

    ControllerFixture() {
        Engine::InstallSubsystems(runtime, {});
        // A set start time and a fixed seed keep the date and the random draws from varying
        // between runs.
        runtime.clock.Simulate(1'700'000'000.0);
        runtime.random.Seed(7);
    }

    template <typename Node>
    Node* Add(const std::string& name, bool autocreate = true, Engine::GameObject* parent = nullptr) {
        // Each call makes a new object for its node, so two components that must share an object
        // cannot both come from here.
        Node* node = scene.CreateObject(name, parent)->AddComponent<Node>();
        // Set before Build reaches FlushAwake. With false the node is wired but left uncreated
        // until something shows it.
        node->autocreate = autocreate;
        return node;
    }

    // Builds and wires everything, then lets the engine create it; `extra` runs before the
    // creation so a test can add pieces that must be wired when they are created.
    template <typename Extra>
    void Build(Extra&& extra) {
        controller = Add<RecordingController>("GameController");
        environment = Add<Files::App::CompnentEnvironment>("Environment");
        control = Add<Files::App::UIComponentControl>("Control");
        counter = Add<Files::App::ComponentCounter>("Counter");
        streak = Add<Files::App::ControllerStreak>("Streak");
        missions = Add<Files::App::ControllerMissions>("Missions");
        // Both screens start uncreated, so a test can tell from `states.create` whether the
        // controller has shown them.
        game = Add<Files::App::Screens::ScreenGame>("Game", false);
        prepare = Add<Files::App::Screens::ScreenPrepare>("Prepare", false);
        rig = Add<Files::CompnentNode>("Rig");
        Engine::GameObject* cameraObject = scene.CreateObject("Main Camera", rig->gameObject);
        cameraObject->AddComponent<Engine::Camera>();
        // The node sits on the same object as the camera, because the controller's camera is
        // looked up through `cameras.main`. That is why it is attached by hand instead of through
        // Add.
        camera = cameraObject->AddComponent<Files::CompnentNode>();
        camera->autocreate = true;

        Engine::GameObject* pools = scene.CreateObject("Elements");
        elements = pools->AddComponent<Files::App::ComponentElements>();
        // The pools get no template here, so a test that needs pieces from them has to supply one
        // in `extra`.
        elements->plate = scene.CreateObject("plates", pools)->AddComponent<Files::Pool>();
        elements->trampoline = scene.CreateObject("trampolines", pools)->AddComponent<Files::Pool>();

        counter->texts.currency = Add<Files::Entities::Text>("Currency");
        counter->texts.time = Add<Files::Entities::Text>("Time", false);
        counter->currency = Add<Files::CompnentNode>("CurrencyGroup");
        counter->gamescreen = game;

        controller->cameras.parent = rig;
        controller->cameras.main = camera;
        controller->controllers.streak = streak;
        controller->controllers.mission = missions;
        controller->control = control;
        controller->counter = counter;
        controller->environment = environment;
        controller->elements = elements;
        controller->screens.game = game;
        controller->screens.prepare = prepare;
        // The back pointers have to be in place before FlushAwake, as creation may already use the
        // controller.
        for (Files::App::Entries::Entity* entity :
             std::vector<Files::App::Entries::Entity*>{environment, control, counter, streak, missions})
            entity->controller = controller;
        game->controller = controller;
        prepare->controller = controller;
        // By now every member is set and the controller is wired, so `extra` may use them or
        // replace a reference; a reference it adds is still in time for creation.
        extra();
        scene.FlushAwake();
    }
    void Build() {
        Build([] {});
    }

    // The ball with the sound sources its hooks play; call inside Build's `extra`. `body`
    // gives it a rigid body whose velocity can be read.
    Files::App::Entries::Character* AddBall(bool body = false) {
        Engine::GameObject* object = scene.CreateObject("Ball");
        // Added ahead of the character, so the body is already on the object whenever the
        // character looks for it.
        if (body) object->AddComponent<Engine::RigidBody>();
        auto* ball = object->AddComponent<Files::App::Entries::Character>();
        // Every source gets its own child object under the ball, so it goes away with the ball in
        // TearDown.
        auto source = [&](const char* name) {
            return scene.CreateObject(name, object)->AddComponent<Engine::AudioSource>();
        };
        auto& a = ball->audioSources;
        a.boost = source("boost");
        a.plate = source("plate");
        a.streak = source("streak");
        a.streakAnimationStart = source("streakAnimationStart");
        a.streakAnimationLoop = source("streakAnimationLoop");
        a.trampoline = source("trampoline");
        a.springboard = source("springboard");
        ball->controller = controller;
        // Links the ball both ways. This needs a non-null `controller`, hence the call from
        // `extra` and not before Build.
        controller->character = ball;
        return ball;
    }

    void TearDown() override {
        // Copied, so that the loop does not walk the scene's own list while roots are being
        // destroyed.
        const std::vector<Engine::GameObject*> roots = scene.Roots();
        for (Engine::GameObject* root : roots) scene.Destroy(root);
        // Carries out the pending destruction now, while the runtime and the fixture's members
        // still exist.
        scene.FlushDisposal();
    }

    // A fixed step lets tests count time in frames: 6 frames are 0.1 s and 60 are one second.
    void Frame() { loop.Step(runtime, 1.0f / 60.0f); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Past the start-up's 0.1 s delay: the controller is in MENU.
    void StartUp() { Frames(10); }
};
}  // namespace GameTest
