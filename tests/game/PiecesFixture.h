// A small play world for the ball, plate, contact and generator tests: the controller with its
// counter, streak, missions and game screen, a camera, the pools of plates, trampolines, gems,
// trail pieces and decorations cloned from tiny templates, and the ball with four run-character
// models. The controller stays dormant, so the state machine never moves by itself: tests set
// the state they need and drive the pieces directly or frame by frame.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Subsystems.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "framework/Pool.h"
#include "framework/Storage.h"
#include "framework/entities/Text.h"
#include "game/GameController.h"
#include "game/progress/ComponentCounter.h"
#include "game/progress/ControllerMissions.h"
#include "game/progress/ControllerStreak.h"
#include "game/screens/ScreenGame.h"
#include "game/world/Boost.h"
#include "game/world/Character.h"
#include "game/world/CharacterDecoration3.h"
#include "game/world/Coin.h"
#include "game/world/ComponentElements.h"
#include "game/world/Decoration.h"
#include "game/world/Plate.h"
#include "game/world/Springboard.h"
#include "game/world/Trampoline.h"

namespace WorldTest {
using State = Files::App::GameController::State;
using Files::App::Entries::Character;
using Files::App::Entries::Plate;

// Builds a minimal world in code and steps it by hand at 60 frames a second. Build creates the
// controller first, then the nodes and pools that copy its pointer, then the ball, and only after
// that fills in the controller's own fields and wakes the scene. Prefab builders run later, when a
// pool asks for its template, so they pick up the controller as it is at that moment. Tests lay
// plates with LayPlate, move the ball with the small helpers and advance time with Frame, Frames
// or Seconds.
class PiecesFixture : public ::testing::Test {
  protected:
    // The scene reference below is bound to this object, and members are initialised in the order
    // they are declared, so the runtime has to stay first.
    Engine::Runtime runtime;
    Engine::Scene& scene = runtime.GetScene();
    Engine::FrameLoop loop;

    Files::App::GameController* controller = nullptr;
    Files::App::ComponentCounter* counter = nullptr;
    Files::App::ControllerStreak* streak = nullptr;
    Files::App::ControllerMissions* missions = nullptr;
    Files::App::Screens::ScreenGame* game = nullptr;
    Files::CompnentNode* camera = nullptr;
    Files::App::ComponentElements* elements = nullptr;
    Character* ball = nullptr;
    Files::CompnentNode* content = nullptr;

    PiecesFixture() {
        Engine::InstallSubsystems(runtime, {});
        // A fixed clock value and a fixed seed keep real time and chance out of the tests:
        // whatever draws on this generator gets the same sequence in each run.
        runtime.clock.Simulate(1'700'000'000.0);
        runtime.random.Seed(11);
        // Called from the constructor's body, when the default member initialisers have already
        // run. The prefabs declared further down therefore exist by the time the pools need them.
        Build();
    }

    void TearDown() override {
        // The roots are held in a vector of the fixture's own, so the loop does not depend on the
        // scene's list while objects are being destroyed. The flush comes last, once all roots
        // have been handed over.
        const std::vector<Engine::GameObject*> roots = scene.Roots();
        for (Engine::GameObject* root : roots) scene.Destroy(root);
        scene.FlushDisposal();
    }

    void Frame() { loop.Step(runtime, 1.0f / 60.0f); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Adding 0.5 before the cut rounds to the nearest frame: 5.2 s is 312 frames even if the
    // product comes out a hair below 312. Anything under half a frame, such as 0.005 s, gives 0.3
    // + 0.5 = 0.8 and so runs no frame at all.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    template <typename Node>
    Node* Add(const std::string& name, bool autocreate = true, Engine::GameObject* parent = nullptr) {
        // Creates the object and its node in one step; without a parent the object becomes a root
        // of the scene, which is where TearDown finds it.
        Node* node = scene.CreateObject(name, parent)->AddComponent<Node>();
        node->autocreate = autocreate;
        // Going through the common node base lets one template serve all node types: the cast
        // gives null for a node that is not an Entity, and the step is skipped. The pointer is
        // copied as it stands, so the controller must exist before the first call.
        if (auto* entity =
                dynamic_cast<Files::App::Entries::Entity*>(static_cast<Files::CompnentNode*>(node)))
            entity->controller = controller;
        return node;
    }

    // A node on a child object, live from its first frame.
    template <typename Node>
    static Node* Child(Engine::Scene& s, Engine::GameObject* parent, const std::string& name,
                       bool autocreate = true) {
        // Static, with the scene passed in, because the prefab builders work on the scene they are
        // given. Unlike Add it sets no controller.
        Node* node = s.CreateObject(name, parent)->AddComponent<Node>();
        node->autocreate = autocreate;
        return node;
    }

    // Lets a pool clone `prefab`; the template itself stays switched off.
    Files::Pool* MakePool(const std::string& name, const Engine::Prefab& prefab) {
        // Each call instantiates a template of its own, so several pools can share one prefab, as
        // the four decoration pools do, without sharing an object.
        Files::Pool* pool = scene.CreateObject(name)->AddComponent<Files::Pool>();
        Engine::GameObject* reference = scene.Instantiate(prefab);
        reference->SetActive(false);
        pool->reference = reference;
        return pool;
    }

    // The controller reaches every piece through its fields; pieces reach it through theirs.
    Files::App::GameController* Controller() const { return controller; }

    // The lambda captures the fixture and reads the controller when it runs, not when this member
    // is initialised, at which point the controller is still null.
    Engine::Prefab platePrefab{
        "Plate", [this](Engine::Scene& s) {
            Engine::GameObject* o = s.CreateObject("Plate");
            o->tag = "PLATE";
            // Two boxes sit on the same object: the solid one becomes collider1, the trigger
            // becomes collider2, which ZoneOf returns. Swapping them would turn the landing
            // surface into the trigger.
            auto* solid = o->AddComponent<Engine::BoxCollider>();
            auto* zone = o->AddComponent<Engine::BoxCollider>();
            zone->isTrigger = true;
            Engine::GameObject* glowObject = s.CreateObject("Glow", o);
            glowObject->AddComponent<Engine::MeshRenderer>();
            auto* glow = glowObject->AddComponent<Files::CompnentNode>();
            // Springboard and boost are made with autocreate off, so a plain plate has neither
            // live; a test that wants them calls Create on them, as DressedPlate does.
            auto* board = Child<Files::App::Entries::Springboard>(s, o, "Springboard", false);
            board->gameObject->tag = "SPRINGBOARD";
            board->element = Child<Files::CompnentNode>(s, board->gameObject, "Ramp");
            s.CreateObject("End", board->gameObject);
            auto* pad = Child<Files::App::Entries::Boost>(s, o, "Boost", false);
            pad->gameObject->tag = "BOOST";
            Engine::GameObject* hurdleParent = s.CreateObject("Hurdles", o);
            std::vector<Engine::GameObject*> hurdles;
            // Hurdles and power-ups start switched off. What is active later was therefore chosen
            // by the plate, which is what lets PlateTest count them.
            for (int i = 0; i < 2; ++i) {
                Engine::GameObject* hurdle = s.CreateObject("Hurdle" + std::to_string(i), hurdleParent);
                hurdle->tag = "hurdle";
                hurdle->SetActive(false);
                hurdles.push_back(hurdle);
            }
            std::vector<Engine::GameObject*> powerUps;
            // The strings serve as both object name and tag, so their spelling and mixed case have
            // to match what the game code compares against.
            for (const char* tag : {"ENERGYDRINK", "MULTIPLIER", "MAGNET", "slowmo"}) {
                Engine::GameObject* power = s.CreateObject(tag, o);
                power->tag = tag;
                power->SetActive(false);
                powerUps.push_back(power);
            }
            Engine::GameObject* finished = s.CreateObject("Finished", o);
            finished->AddComponent<Engine::MeshRenderer>();
            s.CreateObject("Flag", finished)->AddComponent<Engine::MeshRenderer>();
            // A plain object for the plate's Springboard field. It is not the Springboard node
            // made above, which goes into the lower-case springboard field; the two members differ
            // only in the case of one letter.
            Engine::GameObject* ramp = s.CreateObject("SpringboardObject", o);
            // Destroy switches the last child off for good; nothing the tests look at sits there.
            s.CreateObject("End", o);

            // Added after all its parts, so that every pointer assigned below already has its
            // object.
            auto* plate = o->AddComponent<Plate>();
            plate->controller = controller;
            plate->collider1 = solid;
            plate->collider2 = zone;
            plate->decoration = glow;
            plate->springboard = board;
            plate->boost = pad;
            plate->hurdles = hurdles;
            plate->HurdleParent = hurdleParent;
            plate->PowerUps = powerUps;
            plate->Finished = finished;
            plate->Springboard = ramp;
            // A separate material per template, so a test can tell by pointer whether the finish
            // object has been switched over to it.
            plate->mats = Engine::Material::Create(Engine::ShaderKind::Unlit);
            return o;
        }};

    Engine::Prefab trampolinePrefab{"Trampoline", [this](Engine::Scene& s) {
                                        Engine::GameObject* o = s.CreateObject("Trampoline");
                                        o->tag = "TRAMPOLINE";
                                        // Left as a solid collider, unlike the gem's, so the
                                        // trampoline is a surface to hit and not a zone to pass
                                        // through.
                                        o->AddComponent<Engine::BoxCollider>();
                                        o->AddComponent<Files::App::Entries::Trampoline>()->controller =
                                            controller;
                                        return o;
                                    }};

    Engine::Prefab coinPrefab{"Coin", [this](Engine::Scene& s) {
                                  Engine::GameObject* o = s.CreateObject("Coin");
                                  o->tag = "COIN";
                                  // The trigger sphere is what the magnet test hands to
                                  // OnTriggerEnter, and the gem is found from it, so both
                                  // components must sit on the same object.
                                  o->AddComponent<Engine::SphereCollider>()->isTrigger = true;
                                  o->AddComponent<Files::App::Entries::Coin>()->controller = controller;
                                  return o;
                              }};

    Engine::Prefab trailPrefab{"Trail", [this](Engine::Scene& s) {
                                   Engine::GameObject* o = s.CreateObject("Trail");
                                   auto* piece = o->AddComponent<Files::App::Entries::CharacterDecoration3>();
                                   piece->controller = controller;
                                   piece->element = Child<Files::CompnentNode>(s, o, "Streak");
                                   s.CreateObject("End", o);
                                   return o;
                               }};

    Engine::Prefab decorationPrefab{
        "Decoration", [this](Engine::Scene& s) {
            Engine::GameObject* o = s.CreateObject("Decoration");
            auto* decoration = o->AddComponent<Files::App::Entries::Decoration>();
            decoration->controller = controller;
            // All four buildings are left switched on here; reducing them to a single visible one
            // is the decoration's own work and is checked in PiecesTest.
            for (int i = 0; i < 4; ++i)
                decoration->Buildings.push_back(s.CreateObject("Building" + std::to_string(i), o));
            decoration->element = Child<Files::CompnentNode>(s, o, "Tint");
            s.CreateObject("End", o);
            return o;
        }};

    void Build() {
        // Made first, because Add and the prefab builders copy this pointer. It gets no
        // autocreate, which is what keeps it dormant.
        controller = scene.CreateObject("GameController")->AddComponent<Files::App::GameController>();
        counter = Add<Files::App::ComponentCounter>("Counter");
        streak = Add<Files::App::ControllerStreak>("Streak");
        missions = Add<Files::App::ControllerMissions>("Missions");
        game = Add<Files::App::Screens::ScreenGame>("Game", false);
        game->controller = controller;
        Engine::GameObject* cameraObject = scene.CreateObject("Main Camera");
        cameraObject->AddComponent<Engine::Camera>();
        camera = cameraObject->AddComponent<Files::CompnentNode>();
        camera->autocreate = true;

        counter->texts.currency = Add<Files::Entities::Text>("Currency");
        counter->texts.time = Add<Files::Entities::Text>("Time", false);
        counter->currency = Add<Files::CompnentNode>("CurrencyGroup");
        counter->gamescreen = game;

        elements = scene.CreateObject("Elements")->AddComponent<Files::App::ComponentElements>();
        // MakePool instantiates the template straight away, so the controller has to be set by
        // now. The currency pool is left out here; the registry test adds one itself.
        elements->plate = MakePool("Plates", platePrefab);
        elements->trampoline = MakePool("Trampolines", trampolinePrefab);
        elements->coin = MakePool("Coins", coinPrefab);
        elements->characterDecoration3 = MakePool("Trail", trailPrefab);
        elements->decoration1 = MakePool("Decorations1", decorationPrefab);
        elements->decoration2 = MakePool("Decorations2", decorationPrefab);
        elements->decoration3 = MakePool("Decorations3", decorationPrefab);
        elements->decoration4 = MakePool("Decorations4", decorationPrefab);

        BuildBall();

        // The controller's side of the wiring waits until the ball and all the other pieces exist.
        controller->cameras.main = camera;
        controller->controllers.streak = streak;
        controller->controllers.mission = missions;
        controller->counter = counter;
        controller->elements = elements;
        controller->screens.game = game;
        controller->character = ball;
        // Waking comes after the wiring, so components find their fields filled. The one frame
        // that follows lets nodes with autocreate go live before a test's first line.
        scene.FlushAwake();
        Frame();
    }

    void BuildBall() {
        Engine::GameObject* o = scene.CreateObject("Ball");
        o->tag = "CHARACTER";
        auto* body = o->AddComponent<Engine::RigidBody>();
        // With engine gravity off, a ball put somewhere by a test is not pulled away from there by
        // the physics step alone.
        body->settings.useGravity = false;
        o->AddComponent<Engine::SphereCollider>();
        std::vector<Engine::GameObject*> models;
        // One entry per run character. Each model has an animator and a trigger sphere of its own,
        // next to the solid sphere on the ball itself.
        for (int i = 0; i < 4; ++i) {
            Engine::GameObject* model = scene.CreateObject("Model" + std::to_string(i), o);
            model->AddComponent<Engine::Animator>();
            model->AddComponent<Engine::SphereCollider>()->isTrigger = true;
            models.push_back(model);
        }
        auto* splash = Add<Files::CompnentNode>("Splash", false, o);
        auto* emitter1 = Add<Files::CompnentNode>("Streak2", true, o);
        // The emitters must stay silent until the ball starts them, although their nodes are live
        // from the first frame.
        emitter1->gameObject->AddComponent<Engine::ParticleEmitter>()->playOnAwake = false;
        auto* emitter2 = Add<Files::CompnentNode>("Streak3", true, o);
        emitter2->gameObject->AddComponent<Engine::ParticleEmitter>()->playOnAwake = false;
        scene.CreateObject("End", o);
        // No parent is given, so this node is a root beside the ball and does not follow its
        // movement.
        content = Add<Files::CompnentNode>("Content");

        // Added once the body, the collider and the child objects are in place, since the helpers
        // below reach the rigid body through this component.
        ball = o->AddComponent<Character>();
        ball->controller = controller;
        ball->RunCharacter = models;
        ball->decoration = splash;
        ball->streakAnimation1 = emitter1;
        ball->streakAnimation2 = emitter2;
        ball->content = content;
        // Fixed tuning values; changing them changes the speeds and turns of all tests that let
        // the ball run.
        ball->speedStart = 20;
        ball->speedMin = 5;
        ball->speedDecreaseFactor = 0.1;
        ball->rotationDecreaseFactor = 0.5;
    }

    // A live plate of `pieces` pieces whose first piece carries the colliders, at `at`.
    Plate* LayPlate(const Engine::Vec3& at, int pieces = 1, int step = 1) {
        // The cast holds because the plate pool's template carries a Plate. Size and index are set
        // before the colliders are enabled, and on return both boxes span the whole plate: three
        // pieces of 15.63 give a length of 46.89. A plate that should act as a later piece needs
        // DisableColliders afterwards.
        auto* plate = static_cast<Plate*>(elements->plate->Create());
        plate->GetTransform()->SetLocalPosition(at);
        plate->SetSize(pieces);
        plate->SetIndex(step);
        plate->EnableColliders();
        return plate;
    }

    Engine::Collider& ZoneOf(Plate* plate) { return *plate->collider2; }

    Engine::Vec3 Velocity() const { return ball->components.rigidBody->Velocity(); }
    // Writes the body's velocity directly, replacing the old one; nothing is added up.
    void SetVelocity(const Engine::Vec3& v) { ball->components.rigidBody->SetVelocity(v); }
    // Sets the world position and leaves the velocity alone, so a moving ball keeps its speed
    // after being placed.
    void PlaceBall(const Engine::Vec3& at) { ball->GetTransform()->SetPosition(at); }

    // Counts the live clones; the switched-off template is not among them, so an empty track gives
    // 0.
    std::int32_t LivePlates() const { return elements->plate->Count(); }
};
}  // namespace WorldTest
