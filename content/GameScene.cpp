// The authored scene of Skyroll: the world's look, the camera rig, the game controller and
// every component of play with its references, the pools of world pieces, the ball with its
// riders and effects, the UI canvas (background, play area, prepare screen, HUD, gem and
// lives displays, power-up bar) and the lives keeper.
#include <memory>
#include <string>
#include <vector>

#include "content/Art.h"
#include "content/Burst.h"
#include "content/CameraGuard.h"
#include "content/Content.h"
#include "content/KeyControls.h"
#include "content/LandingMarker.h"
#include "content/Library.h"
#include "content/PowerBarLabel.h"
#include "content/PowerSounds.h"
#include "content/Prefabs.h"
#include "content/RunnerRig.h"
#include "content/SkyTint.h"
#include "content/Tuning.h"
#include "content/Wobble.h"
#include "content/displays/Displays.h"
#include "content/screens/Layouts.h"
#include "content/screens/MenuPanels.h"
#include "content/screens/RewardLayouts.h"
#include "content/screens/StoreLayouts.h"
#include "content/ui/Widgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/GameSettings.h"
#include "framework/Pool.h"
#include "framework/audio/Music.h"
#include "framework/audio/Sound.h"
#include "framework/entities/Button.h"
#include "framework/entities/Text.h"
#include "game/DataMaster.h"
#include "game/GameController.h"
#include "game/LifeController.h"
#include "game/TimedRewards.h"
#include "game/UIComponentControl.h"
#include "game/progress/ComponentCounter.h"
#include "game/progress/ControllerMissions.h"
#include "game/progress/ControllerStreak.h"
#include "game/screens/ScreenGame.h"
#include "game/screens/ScreenPrepare.h"
#include "game/screens/getLevel.h"
#include "game/store/ControllerStore.h"
#include "game/world/Character.h"
#include "game/world/CompnentEnvironment.h"
#include "game/world/ComponentElements.h"
#include "game/world/ComponentGenerator.h"
#include "game/world/ObjectPoolers.h"
#include "game/world/generators/Plate.h"

namespace Content {
namespace {
using Engine::Color;
using Engine::GameObject;
using Engine::Vec2;
using Engine::Vec3;
using Files::App::GameController;
using Ui::Box;
using Ui::Fill;
using Ui::Label;
using Ui::Picture;
using Ui::TemplateText;

// Everything the builder hands from one part of the scene to the next.
struct Build {
    // Later parts depend on what earlier ones stored here: the three references are valid from the
    // start, while the pointers below stay null until the builder that owns the step fills them.
    Engine::Runtime& runtime;
    Engine::Scene& scene;
    // Source of shared meshes, materials and resources. It also carries the controller out of the
    // build, since this struct is gone once BuildGame returns.
    Library& lib;
    // Set at the top of BuildController. The canvas, the ball and the pools all read it without a
    // null check, so they must come later.
    GameController* gc = nullptr;
    // Set by BuildBall and read by BuildBallContent, which hands it to the riders.
    GameObject* ball = nullptr;
    // Set by BuildBall. BuildBallContent, BuildPowerDisplay and the HUD wiring in BuildCanvas
    // dereference or store it, which is why the ball is made before the canvas.
    Files::App::Entries::Character* character = nullptr;
    // Set by BuildBallContent, the same node the character receives as its content.
    Files::CompnentNode* content = nullptr;
};

// Adds a node of type T and switches on its autocreate flag in one step. Places that call
// AddComponent directly, such as the splash, the tutorial, the elements and the foreground, leave
// that flag at its default, so the two ways are not interchangeable.
template <typename T = Files::CompnentNode>
T* LiveNode(GameObject* o) {
    T* node = o->AddComponent<T>();
    node->autocreate = true;
    return node;
}

Engine::Sprite* SpriteAt(Library& lib, const std::string& path) {
    return lib.resources.Get<Engine::Sprite>(path);
}

// --- The look of the world ------------------------------------------------------------------

void SetUpWorld(Build& b) {
    // The look is applied only if the runtime provides render settings; without them the scene is
    // still built, just without fog and ambient values.
    if (auto* settings = b.runtime.Find<Engine::RenderSettings>()) {
        settings->fog = true;
        settings->fogStart = Tuning::FogStart;
        settings->fogEnd = Tuning::FogEnd;
        settings->fogColor = Art::Palette::Sky;
        // Ambient and sun add up past 1 on the faces turned to the sun, so the scheme's muted
        // colours still read bright on the plates.
        settings->ambientLight = Color(0.55f, 0.55f, 0.6f, 1);
    }
    // Gravity is given as a positive size in the tuning and turned downwards here by the minus
    // sign.
    if (auto* physics = b.runtime.Find<Engine::PhysicsWorld>()) {
        physics->SetGravity(Vec3(0, -Tuning::Gravity, 0));
        // Walks through all layers to fill two rows of the collision table. Magnet against pickup
        // is on, magnet against anything else is off; pickup against ball or magnet is on, pickup
        // against anything else, other pickups included, is off. Both rows give the same answer
        // for the magnet and pickup pair, so the order of the two calls does not matter. Pairs
        // with neither layer keep their setting.
        for (int layer = 0; layer < Engine::PhysicsWorld::kLayerCount; ++layer) {
            physics->SetLayerCollision(Prefabs::MagnetLayer, layer, layer == Prefabs::PickupLayer);
            physics->SetLayerCollision(Prefabs::PickupLayer, layer,
                                       layer == Prefabs::BallLayer || layer == Prefabs::MagnetLayer);
        }
    }
    // Made outside the settings check, so the scene has its light even when there are no render
    // settings to register it with.
    GameObject* sun = b.scene.CreateObject("Sun");
    // The sun shines from ahead and above, onto the faces of the downhill plates.
    sun->GetTransform()->SetLocalEulerAngles(Vec3(50, 160, 0));
    auto* light = sun->AddComponent<Engine::Light>();
    light->color = Color(1.0f, 0.96f, 0.9f);
    // On a face turned straight at the sun the red channel adds up to 0.55 ambient + 1.0 * 0.75 =
    // 1.3; raising either number pushes the plates further past full brightness.
    light->intensity = 0.75f;
    // The settings are looked up a second time because the light they must point to did not exist
    // when the fog was set.
    if (auto* settings = b.runtime.Find<Engine::RenderSettings>()) settings->sun = light;
}

// Builds a camera object with the common lens settings and returns its node, not the camera
// itself; callers that need the camera fetch it from the node with GetComponent.
Files::CompnentNode* CameraNode(Build& b, const std::string& name, GameObject* parent, bool enabled) {
    GameObject* o = b.scene.CreateObject(name, parent);
    auto* camera = o->AddComponent<Engine::Camera>();
    camera->fieldOfView = Tuning::CameraFieldOfView;
    camera->farClipPlane = Tuning::CameraFar;
    camera->nearClipPlane = 0.3f;
    camera->clearFlags = Engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.52f, 0.70f, 0.90f, 1);
    // Of the three cameras made through here, only the main one is passed true; the share and UI
    // cameras start disabled.
    camera->SetEnabled(enabled);
    return LiveNode(o);
}

// --- Controller and components of play --------------------------------------------------------

void BuildController(Build& b) {
    // Stands beside the Game object rather than under it, and gets its controller as soon as that
    // exists.
    GameObject* settings = b.scene.CreateObject("Settings");
    GameObject* root = b.scene.CreateObject("Game");
    b.gc = LiveNode<GameController>(root);
    // From here on FindController returns the controller; before this line it gives null.
    b.lib.controller = b.gc;
    settings->AddComponent<Files::GameSettings>()->controller = b.gc;

    GameObject* rig = b.scene.CreateObject("CameraRig");
    // The rig is the parent of the main and UI cameras, and the share camera hangs under the main
    // one, so moving the rig carries all three.
    b.gc->cameras.parent = LiveNode(rig);
    b.gc->cameras.main = CameraNode(b, "MainCamera", rig, true);
    b.gc->cameras.main->gameObject->tag = "MainCamera";
    // Offset and tilt are local to the rig, which keeps the framing the same wherever the rig
    // goes.
    b.gc->cameras.main->GetTransform()->SetLocalPosition(Tuning::CameraOffset);
    b.gc->cameras.main->GetTransform()->SetLocalEulerAngles(Vec3(Tuning::CameraPitch, 0, 0));
    b.gc->cameras.main->gameObject->AddComponent<SkyTint>()->camera =
        b.gc->cameras.main->GetComponent<Engine::Camera>();
    // The share camera renders only when a frame is captured; the UI draws itself.
    b.gc->cameras.share = CameraNode(b, "ShareCamera", b.gc->cameras.main->gameObject, false);
    b.gc->cameras.ui = CameraNode(b, "UICamera", rig, false);
    // The node returned by CameraNode was set up with a field of view like the others; this
    // switches the UI camera to a flat projection afterwards.
    b.gc->cameras.ui->GetComponent<Engine::Camera>()->orthographic = true;
    auto* guard = rig->AddComponent<CameraGuard>();
    guard->controller = b.gc;
    guard->clearance = Tuning::CameraClearance;
    // The same constant that tilts the main camera above. Changing one without the other would
    // leave the guard working from a tilt the camera does not have.
    guard->pitch = Tuning::CameraPitch;

    // Makes an object under Game, puts a live node of the wanted type on it and wires its
    // controller. The second argument is a null pointer that exists only to carry the type, for
    // example ComponentCounter* gives T = ComponentCounter; it is not dereferenced. The type must
    // have a controller field.
    auto entity = [&](const char* name, auto* typed) {
        using T = std::remove_pointer_t<decltype(typed)>;
        T* node = LiveNode<T>(b.scene.CreateObject(name, root));
        node->controller = b.gc;
        return node;
    };
    auto* environment = entity("Environment", static_cast<Files::App::CompnentEnvironment*>(nullptr));
    b.gc->environment = environment;
    // A root object of its own, not a child of Game; the environment gets its node as the parent.
    GameObject* world = b.scene.CreateObject("World");
    environment->parent = LiveNode(world);
    // Index 0 makes the menu track and index 1 the game track; the name, the clip and the field at
    // the end are all chosen by the same index and must stay in step.
    for (int i = 0; i < 2; ++i) {
        GameObject* o = b.scene.CreateObject(i ? "GameMusic" : "MenuMusic", environment->gameObject);
        auto* music = o->AddComponent<Engine::AudioSource>();
        music->clip = Art::Clip(b.lib.resources, i ? "music.game" : "music.menu");
        music->loop = true;
        // Both tracks start silent, so neither is heard until something raises its volume.
        music->volume = 0;
        (i ? environment->audio.game : environment->audio.menu) = music;
    }

    // The counter must exist before the canvas is built: BuildGems writes its texts and
    // BuildCanvas hands it the game screen, both without a null check.
    b.gc->counter = entity("Counter", static_cast<Files::App::ComponentCounter*>(nullptr));
    b.gc->controllers.streak = entity("Streak", static_cast<Files::App::ControllerStreak*>(nullptr));
    b.gc->controllers.mission = entity("Missions", static_cast<Files::App::ControllerMissions*>(nullptr));
    b.gc->controllers.store = entity("Store", static_cast<Files::App::ControllerStore*>(nullptr));

    // Made without the entity helper, so it is a root object that gets neither the autocreate flag
    // nor a controller here. Its pool fields are filled much later, by BuildPools.
    b.gc->elements = b.scene.CreateObject("Elements")->AddComponent<Files::App::ComponentElements>();

    auto* generator = entity("Generator", static_cast<Files::App::ComponentGenerator*>(nullptr));
    b.gc->generator = generator;
    generator->distance = Tuning::GeneratorDistance;
    // A child of the generator, added by hand instead of through entity, so its controller is set
    // on the next line. The generator finds it through components.plate below.
    auto* plates = b.scene.CreateObject("PlateGenerator", generator->gameObject)
                       ->AddComponent<Files::App::Generators::Plate>();
    plates->controller = b.gc;
    plates->active = true;
    plates->settings.plate.active = Tuning::PlateActive;
    plates->settings.plate.size = Tuning::PlateSize;
    plates->settings.plate.space = Tuning::PlateSpace;
    // The early levels get their own count and shift from the tuning, apart from the general plate
    // size and spacing above.
    plates->settings.plate.firstLevels = Tuning::GentleLevels;
    plates->settings.plate.firstLevelsShift = Tuning::GentleShift;
    plates->settings.decoration.active = Tuning::DecorationActive;
    plates->settings.decoration.minCount = Tuning::DecorationMinCount;
    plates->settings.decoration.maxCount = Tuning::DecorationMaxCount;
    plates->settings.decoration.space1 = Tuning::DecorationSpace1;
    plates->settings.decoration.space2 = Tuning::DecorationSpace2;
    generator->components.plate = plates;
    // This array and the three below are parallel: index s must mean the same building family in
    // all of them. The prism, for instance, is entry 1 everywhere and goes into the polyGone
    // fields.
    const char* styles[3] = {"Cylinder", "Prism", "Cube"};
    std::vector<Engine::Texture*>* lists[3] = {&generator->cylinderTexture, &generator->polyGoneTexture,
                                               &generator->CubeTexture};
    Engine::Material** materials[3] = {&generator->cylinderBuilding, &generator->polyGoneBuilding,
                                       &generator->CubeBuilding};
    const char* materialNames[3] = {"BuildingCylinder", "BuildingPrism", "BuildingCube"};
    for (int s = 0; s < 3; ++s) {
        // Loads three variants per family, nine textures in all, with paths from
        // "Buildings/Cylinder/0" to "Buildings/Cube/2". The order of loading becomes the order in
        // the generator's list.
        for (int v = 0; v < 3; ++v)
            lists[s]->push_back(b.lib.resources.Get<Engine::Texture>(std::string("Buildings/") + styles[s] +
                                                                     "/" + std::to_string(v)));
        // One material per family. The maker captures nothing and sets only the shader and the
        // tint, because the texture is assigned outside it, below.
        auto material = b.lib.Material(materialNames[s], [] {
            auto m = Engine::Material::Create(Engine::ShaderKind::Lit);
            m->color = Color(0.95f, 0.95f, 1.0f);
            return m;
        });
        // Starts the family on variant 0. This reads the list filled just above, so the textures
        // must be loaded first. The generator then receives a bare pointer to the material and
        // does not own it.
        material->mainTexture = (*lists[s])[0];
        *materials[s] = material.get();
    }
}

// --- Pools -----------------------------------------------------------------------------------

Files::Pool* MakePool(Build& b, GameObject* pools, const Engine::Prefab& prefab) {
    // Gives the pool an object named after its prefab and puts the template beneath it, so each
    // pool's pieces can be told apart in the scene tree.
    GameObject* holder = b.scene.CreateObject(prefab.name, pools);
    GameObject* reference = b.scene.Instantiate(prefab, holder);
    // The template only ever serves as the original that clones are built from.
    reference->SetActive(false);
    auto* pool = holder->AddComponent<Files::Pool>();
    // The pool gets the switched-off template as its reference; nothing else is set on it here, so
    // its other settings stay at their defaults.
    pool->reference = reference;
    return pool;
}

// Last of all: instantiating a template wakes every behaviour built so far, so every
// reference must be in place by then.
void BuildPools(Build& b) {
    // Needs the elements made in BuildController. Nothing here checks for null, so BuildPools
    // cannot run before it.
    Files::App::ComponentElements* elements = b.gc->elements;
    GameObject* pools = b.scene.CreateObject("Pools", elements->gameObject);
    // The number passed to the prefab must match the number in the field name; a swapped pair
    // would compile and quietly show the wrong decoration.
    elements->decoration1 = MakePool(b, pools, Prefabs::Decoration(b.lib, b.gc, 1));
    elements->decoration2 = MakePool(b, pools, Prefabs::Decoration(b.lib, b.gc, 2));
    elements->decoration3 = MakePool(b, pools, Prefabs::Decoration(b.lib, b.gc, 3));
    elements->decoration4 = MakePool(b, pools, Prefabs::Decoration(b.lib, b.gc, 4));
    elements->plate = MakePool(b, pools, Prefabs::Plate(b.lib, b.gc));
    elements->coin = MakePool(b, pools, Prefabs::Gem(b.lib, b.gc));
    elements->trampoline = MakePool(b, pools, Prefabs::Trampoline(b.lib, b.gc));
    elements->characterDecoration1 = MakePool(b, pools, Prefabs::CharacterDecoration(b.lib, b.gc, 1));
    elements->characterDecoration2 = MakePool(b, pools, Prefabs::CharacterDecoration(b.lib, b.gc, 2));
    elements->characterDecoration3 = MakePool(b, pools, Prefabs::CharacterDecoration(b.lib, b.gc, 3));
    // Boosts ride on the plates; the reward displays and the wheel bring their own pools
    // with their screens.
}

// --- The ball ---------------------------------------------------------------------------------

Engine::AudioSource* Sound(Build& b, GameObject* o, const char* clip, float volume, bool loop = false) {
    // Adds a new source on each call, so one object can hold many. The ball ends up with nine:
    // seven from this helper and the two power-up sounds.
    auto* source = o->AddComponent<Engine::AudioSource>();
    source->clip = Art::Clip(b.lib.resources, clip);
    source->volume = volume;
    source->loop = loop;
    return source;
}

// Builds a round spark effect that follows its parent, fading from one colour to the other. Both
// callers pass an end colour with zero opacity, so the sparks vanish instead of popping out.
Files::CompnentNode* Emitter(Build& b, GameObject* parent, const char* name, Color from, Color to, float rate,
                             float size) {
    GameObject* o = b.scene.CreateObject(name, parent);
    auto* e = o->AddComponent<Engine::ParticleEmitter>();
    // Stays quiet when the scene starts; the streak code has to start it through the returned
    // node's object.
    e->playOnAwake = false;
    e->rate = rate;
    e->startLifetime = Engine::MinMaxFloat(0.35f, 0.7f);
    e->startSpeed = Engine::MinMaxFloat(1.0f, 3.5f);
    // The size passed in is the upper limit and the lower one is 60 percent of it: 0.45 for the
    // flames gives 0.27 to 0.45, and 0.7 for the fire gives 0.42 to 0.7.
    e->startSize = Engine::MinMaxFloat(size * 0.6f, size);
    e->endSizeScale = 0.2f;
    e->startColor = from;
    e->endColor = to;
    e->shape = Engine::EmitterShape::Sphere;
    // Uses the ball's own radius so the flames start around its surface; a bigger ball takes its
    // fire with it.
    e->radius = Tuning::BallRadius;
    e->material =
        b.lib.Material("Spark", [] { return Engine::Material::Create(Engine::ShaderKind::Additive); });
    // The material is shared by name, so this repeats the same assignment on a second call. Giving
    // one emitter a different texture here would change the others too.
    e->material->mainTexture = b.lib.resources.Get<Engine::Texture>("FX/Spark");
    return LiveNode(o);
}

// Makes the ball with its body, collider, look, tuning and sounds, and publishes the character to
// both the build and the controller. Must follow BuildController, whose controller it stores.
void BuildBall(Build& b) {
    GameObject* ball = b.scene.CreateObject("Ball");
    ball->tag = "CHARACTER";
    // SetUpWorld lets pickups collide with just the ball and magnet layers, so on another layer
    // the ball would roll through gems without touching them.
    ball->layer = Prefabs::BallLayer;
    b.ball = ball;
    auto* body = ball->AddComponent<Engine::RigidBody>();
    body->settings.mass = Tuning::BallMass;
    // Starts kinematic, so gravity does not pull the ball down before play takes over.
    body->settings.isKinematic = true;
    // The ball's roll is drawn by the game, not simulated.
    body->settings.freezeRotationX = body->settings.freezeRotationY = body->settings.freezeRotationZ = true;
    auto* shape = ball->AddComponent<Engine::SphereCollider>();
    // The same radius sets the flames' spawn sphere and the height of the splash ring, so all
    // three change together.
    shape->radius = Tuning::BallRadius;
    shape->material.bounciness = Tuning::BallBounciness;
    shape->material.friction = Tuning::BallFriction;
    ball->AddComponent<Engine::MeshRenderer>(b.lib.Mesh("Meshes/Ball"), b.lib.Material("Ball", [&] {
        auto m = Engine::Material::Create(Engine::ShaderKind::Lit);
        // Ball picture 0 is the starting look.
        m->mainTexture = b.lib.resources.Get<Engine::Texture>("Balls/0");
        return m;
    }));
    auto* c = ball->AddComponent<Files::App::Entries::Character>();
    c->controller = b.gc;
    b.character = c;
    // The controller and the build point to the same character; the build's copy serves the steps
    // that follow in this file.
    b.gc->character = c;
    c->speedStart = Tuning::SpeedStart;
    c->speedMin = Tuning::SpeedMin;
    c->speedDecreaseFactor = Tuning::SpeedDecreaseFactor;
    c->rotationDecreaseFactor = Tuning::RotationDecreaseFactor;
    c->audioSources.boost = Sound(b, ball, "boost", 0.7f);
    c->audioSources.plate = Sound(b, ball, "plate", 0.55f);
    c->audioSources.streak = Sound(b, ball, "streak", 0.3f);
    c->audioSources.streakAnimationStart = Sound(b, ball, "streak.start", 0.6f);
    c->audioSources.streakAnimationLoop = Sound(b, ball, "streak.loop", 1.0f, true);
    c->audioSources.trampoline = Sound(b, ball, "trampoline", 0.7f);
    c->audioSources.springboard = Sound(b, ball, "springboard", 0.7f);
    // Runs once for the start sound and once for the end sound. The Sound helper is not used
    // because these clips come from PowerSounds and not from a clip name.
    for (bool end : {false, true}) {
        auto* source = ball->AddComponent<Engine::AudioSource>();
        source->clip = PowerSounds::Clip(b.lib.resources, end);
        source->volume = 0.6f;
        (end ? c->audioSources.powerupEnd : c->audioSources.powerup) = source;
    }
}

// Everything that follows the ball without rolling with it: the riders, the streak's fire, the
// landing splash and the gem sparkles.
void BuildBallContent(Build& b) {
    // Both the ball and the character must already be in the build, so this runs after BuildBall.
    GameObject* ball = b.ball;
    Files::App::Entries::Character* c = b.character;
    GameObject* content = b.scene.CreateObject("BallContent");
    b.content = LiveNode(content);
    c->content = b.content;
    // Three riders, each with three colours and a number from 0 to 2. The fields are filled by
    // position, so they must keep the order of RunnerRig::Look.
    const RunnerRig::Look looks[3] = {
        {Color(0.95f, 0.3f, 0.25f), Color(0.2f, 0.22f, 0.35f), Color(1.0f, 0.82f, 0.68f), 0},
        {Color(0.25f, 0.55f, 1.0f), Color(0.95f, 0.95f, 0.98f), Color(0.85f, 0.62f, 0.45f), 1},
        {Color(0.35f, 0.85f, 0.4f), Color(0.3f, 0.2f, 0.15f), Color(1.0f, 0.78f, 0.6f), 2},
    };
    // Riders are added in the order of the table, so position i in RunCharacter is look i. They
    // are built under the content object, and the ball is passed along separately.
    for (int i = 0; i < 3; ++i)
        c->RunCharacter.push_back(RunnerRig::Build(b.scene, b.lib, content, ball, looks[i], i));
    c->streakAnimation1 = Emitter(b, content, "StreakFlames", Color(1.0f, 0.75f, 0.2f, 1),
                                  Color(1.0f, 0.3f, 0.1f, 0), 40, 0.45f);
    c->streakAnimation2 =
        Emitter(b, content, "StreakFire", Color(0.4f, 0.9f, 1.0f, 1), Color(1.0f, 0.3f, 1.0f, 0), 90, 0.7f);

    GameObject* splash = b.scene.CreateObject("Splash", content);
    // Puts the ring 0.05 above the lowest point of the ball, so it does not lie in the same plane
    // as the surface under it and flicker.
    splash->GetTransform()->SetLocalPosition(Vec3(0, -Tuning::BallRadius + 0.05f, 0));
    splash->AddComponent<Engine::MeshRenderer>(b.lib.Mesh("Ring"), b.lib.Material("Splash", [] {
        auto m = Engine::Material::Create(Engine::ShaderKind::Additive);
        m->color = Color(1, 1, 1, 1);
        return m;
    }));
    c->decoration = splash->AddComponent<Files::CompnentNode>();

    // The shadow stands apart from the ball: it lies on the track, wherever the ball is.
    GameObject* marker = b.scene.CreateObject("LandingMarker");
    // The picture is a child of the marker, so it can be switched off while the marker and its
    // LandingMarker stay active and can bring it back.
    GameObject* blob = b.scene.CreateObject("Blob", marker);
    blob->GetTransform()->SetLocalScale(Vec3(Tuning::ShadowSize));
    auto* shadow = blob->AddComponent<Engine::MeshRenderer>(
        b.lib.Mesh("Meshes/Shadow"), b.lib.Material("BallShadow", [&] {
            auto m = Engine::Material::Create(Engine::ShaderKind::Transparent);
            m->color = Tuning::ShadowColor;
            return m;
        }));
    // The blob is itself the shadow; letting it cast one would darken the track twice.
    shadow->castShadows = false;
    blob->SetActive(false);
    auto* landing = marker->AddComponent<LandingMarker>();
    landing->controller = b.gc;
    landing->blob = blob;

    // The gem pick-up sparkles: a handful the ball takes turns with.
    GameObject* effects = b.scene.CreateObject("PickupEffects", content);
    auto* poolers = effects->AddComponent<ObjectPoolers>();
    // Six sparkles, built ready and switched off, so a pick-up does not have to create objects
    // during play.
    for (int i = 0; i < 6; ++i) {
        GameObject* fx = b.scene.CreateObject("Sparkle" + std::to_string(i), effects);
        auto* e = fx->AddComponent<Engine::ParticleEmitter>();
        e->playOnAwake = false;
        e->isLooping = false;
        // With no rate and no looping nothing streams out by itself; the particles have to come
        // from an explicit burst.
        e->rate = 0;
        e->startLifetime = Engine::MinMaxFloat(0.25f, 0.5f);
        e->startSpeed = Engine::MinMaxFloat(3.0f, 7.0f);
        e->startSize = Engine::MinMaxFloat(0.25f, 0.5f);
        e->endSizeScale = 0.1f;
        e->startColor = Art::Palette::Gem;
        e->endColor = Color(1, 1, 1, 0);
        e->shape = Engine::EmitterShape::Sphere;
        e->radius = 0.4f;
        e->material = b.lib.Material("Spark");
        // Seeds run from 101 to 106, so neighbouring sparkles do not spray in an identical
        // pattern.
        e->SetSeed(101u + static_cast<unsigned>(i));
        // Slightly longer than the longest particle life of 0.5, so the last sparks can fade
        // before the time is up.
        fx->AddComponent<Burst>()->lifetime = 0.55f;
        fx->SetActive(false);
        poolers->pooledObjects.push_back(fx);
    }
    // The node's Destroy switches its last child off; the ball's content is never taken down,
    // but a spare keeps the rule harmless.
    b.scene.CreateObject("Spare", content);
}

// --- The UI -----------------------------------------------------------------------------------

void BuildHud(Build& b, GameObject* canvas, Files::App::Screens::ScreenGame* hud) {
    // Everything below hangs under the screen's own object, so it shows and hides with the HUD.
    // The ^1 in the texts marks where the value goes.
    GameObject* o = hud->gameObject;
    const Color accent = Art::Palette::Accent;
    hud->texts.score =
        TemplateText(b.scene, "Score", o, Vec2(0, 490), Vec2(900, 170), "^1", 130, Color::White(), false);
    hud->texts.time = TemplateText(b.scene, "AirTime", o, Vec2(0, 385), Vec2(800, 80), "AIR TIME  ^1", 50,
                                   Color(0.7f, 0.95f, 1.0f), false);
    // Narrow enough that the 1.5 times pop of its animation still fits the screen with a
    // long bonus: the text shrinks to this box first.
    hud->texts.streak =
        TemplateText(b.scene, "Perfect", o, Vec2(0, 170), Vec2(680, 130), "PERFECT +^1", 84, accent, false);

    hud->progressBar = Ui::Bar(b.scene, Box(b.scene, "Progress", o, Vec2(0, 690), Vec2(560, 34)), accent);
    // Makes a round badge level with the progress bar and returns its number text, which is what
    // the HUD keeps to update. The bar reaches 560 / 2 = 280 to each side and a badge at 335
    // begins at 335 - 48 = 287, leaving a gap of 7.
    auto badge = [&](const char* name, float x, Color color) {
        GameObject* circle = Box(b.scene, name, o, Vec2(x, 690), Vec2(96));
        Picture(circle, "UI/Circle", color);
        return Label(Fill(b.scene, "Number", circle), "1", 46, Color::White());
    };
    hud->levelText = badge("Level", -335, accent);
    hud->nextlevelText = badge("NextLevel", 335, Color(0.2f, 0.24f, 0.4f, 0.9f));
    hud->distancetext =
        Label(Box(b.scene, "Distance", o, Vec2(0, 630), Vec2(600, 60)), "0 / 600", 34, Color(1, 1, 1, 0.9f));

    Ui::ButtonLook pause = Ui::Look("UI/Pause", "", Art::Palette::Panel);
    pause.face = "UI/Rounded";
    pause.shadow = false;
    Files::App::Screens::ScreenGame* screen = hud;
    // The handler holds a copy of the screen pointer and nothing local to this function, so it
    // still works after the build, as long as the screen exists.
    hud->buttons.pause = Ui::MakeButton(b.scene, "Pause", o, Vec2(-450, 850), Vec2(110), pause,
                                        [screen] { screen->OnPause(true); });

    // Last child: the level-complete banner, which only shows when asked for.
    GameObject* anim = Box(b.scene, "LevelComplete", o, Vec2(0, 120), Vec2(1000, 260));
    Label(Box(b.scene, "Title", anim, Vec2(0, 40), Vec2(1000, 130)), "LEVEL COMPLETE!", 92, accent);
    Label(Box(b.scene, "Sub", anim, Vec2(0, -60), Vec2(1000, 80)), "WELL ROLLED", 48, Color::White());
    auto* pulse = anim->AddComponent<Wobble>();
    pulse->pulse = 0.08f;
    pulse->frequency = 1.6f;
    // Hidden last, once its texts and pulse are in place. New HUD pieces belong above the banner,
    // so that it remains the last child.
    anim->SetActive(false);
    hud->levelAnim = anim;
    (void)canvas;
}

void BuildPrepare(Build& b, Files::App::Screens::ScreenPrepare* prepare) {
    GameObject* o = prepare->gameObject;
    // Below the HUD's score and air-time texts, which a restart brings up under this screen.
    GameObject* objective = Box(b.scene, "Objective", o, Vec2(0, 220), Vec2(920, 200));
    // The panel's top edge is at 220 + 100 = 320 and the air-time box ends at 385 - 40 = 345, so
    // 25 units stay free between them. A taller panel would run into the text.
    Picture(objective, "UI/Rounded", Art::Palette::Panel);
    // Empty until the screen writes the level's goal into it.
    prepare->objectiveStatement =
        Label(Box(b.scene, "Text", objective, Vec2(0), Vec2(840, 200)), "", 60, Color::White());

    // The tutorial hint, a node the screen fades in and out as a group.
    GameObject* tutorial = Box(b.scene, "Tutorial", o, Vec2(0, -420), Vec2(900, 500));
    // The group lets touches pass through to the play area. Without this the hint, which covers
    // the middle of the lower screen, could swallow the very touch that starts the run.
    tutorial->AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
    GameObject* hand = Box(b.scene, "Hand", tutorial, Vec2(0, 60), Vec2(220));
    Picture(hand, "UI/Hand", Color::White());
    auto* sway = hand->AddComponent<Wobble>();
    // Sways sideways only, matching the steering gesture the hint below describes.
    sway->sway = Vec2(150, 0);
    sway->frequency = 0.6f;
    Label(Box(b.scene, "Hint", tutorial, Vec2(0, -120), Vec2(900, 70)), "DRAG LEFT AND RIGHT TO STEER", 42,
          Color::White());
    GameObject* tap = Box(b.scene, "Tap", tutorial, Vec2(0, -210), Vec2(900, 90));
    Label(tap, "TOUCH TO START", 62, Art::Palette::Accent);
    tap->AddComponent<Wobble>()->pulse = 0.1f;
    prepare->tutorial = tutorial->AddComponent<Files::CompnentNode>();
    // The screen's Destroy switches its last child off for good: not the hint.
    Ui::Seal(b.scene, o);
}

// Builds the bar of the running power-up and the banner with its name, and hands both to the
// character. Needs BuildBall first, since it writes straight into the character.
void BuildPowerDisplay(Build& b, GameObject* canvas) {
    Files::App::Entries::Character* c = b.character;
    GameObject* bar = Box(b.scene, "PowerBar", canvas, Vec2(40, -830), Vec2(520, 36));
    // Child 0 of child 0 carries the picture of the running power-up.
    GameObject* badge = Box(b.scene, "Badge", bar, Vec2(-320, 0), Vec2(110));
    Picture(badge, "UI/Circle", Art::Palette::Panel);
    Picture(Box(b.scene, "Icon", badge, Vec2(0), Vec2(80)), "UI/Energy", Color::White());
    // Comes after the badge on purpose: anything this adds under the bar before it would take the
    // place of child 0 and the power-up picture would no longer be found there.
    c->powerSlider = Ui::Bar(b.scene, bar, Color(0.4f, 1.0f, 0.6f));
    auto* words = Box(b.scene, "Words", bar, Vec2(0, 46), Vec2(520, 48))->AddComponent<PowerBarLabel>();
    words->ball = c;
    words->text = Label(words->gameObject, "", 34, Color(0.75f, 1.0f, 0.85f));
    bar->SetActive(false);
    // The order fixes the index of each picture: 0 energy, 1 multiplier, 2 magnet, 3 slow motion.
    // Inserting one in the middle shifts all that follow.
    for (const char* icon : {"UI/Energy", "UI/Multiplier", "UI/Magnet", "UI/SlowMo"})
        c->PowerSprites.push_back(SpriteAt(b.lib, icon));

    GameObject* anim = Box(b.scene, "PowerUp", canvas, Vec2(0, -60), Vec2(1000, 120));
    c->powername = Label(anim, "", 70, Color(0.5f, 1.0f, 0.7f));
    auto* pulse = anim->AddComponent<Wobble>();
    pulse->pulse = 0.12f;
    pulse->frequency = 2.5f;
    anim->AddComponent<Burst>()->lifetime = 1.6f;
    // Like the bar, the banner starts hidden and waits for a power-up.
    anim->SetActive(false);
    c->PowerAnim = anim;
}

void BuildGems(Build& b, GameObject* canvas) {
    GameObject* group = Box(b.scene, "Gems", canvas, Vec2(380, 860), Vec2(260, 90));
    Picture(group, "UI/Pill", Art::Palette::Panel);
    Picture(Box(b.scene, "Icon", group, Vec2(-90, 0), Vec2(72)), "UI/Gem", Color::White());
    // The whole group, with pill, icon and value, becomes the counter's currency node, so it can
    // be shown or hidden as one.
    b.gc->counter->currency = LiveNode(group);
    // The icon ends at -90 + 36 = -54 and the value box starts at 38 - 82 = -44, a gap of 10; on
    // the right it ends at 120, inside the pill's edge at 130.
    b.gc->counter->texts.currency =
        // Clear of the icon: a long balance shrinks inside this box instead of covering the gem.
        TemplateText(b.scene, "Value", group, Vec2(38, 0), Vec2(164, 80), "^1", 50, Color::White(), true);
    // One line: a ten-digit balance shrinks rather than breaking in two.
    b.gc->counter->texts.currency->gameObject->GetComponent<Engine::Text>()->wrap = false;
    // Must come after the last real child, for the same reason as on the prepare screen: the value
    // text would otherwise be the one that the node's Destroy switches off.
    Ui::Seal(b.scene, group);
    // A child of the canvas and not of the gem group, so hiding the gem counter does not hide the
    // bonus.
    b.gc->counter->texts.time = TemplateText(b.scene, "Bonus", canvas, Vec2(0, 290), Vec2(800, 110), "+^1",
                                             80, Art::Palette::Gem, false);
}

// Sets up the lives keeper and the panel that shows them. The keeper is a plain scene object
// outside the canvas, so hiding the panel does not stop it.
void BuildLives(Build& b, GameObject* canvas) {
    GameObject* keeper = b.scene.CreateObject("Lives");
    auto* lives = keeper->AddComponent<Tallow::Package::TimedRewards>();
    lives->TotalLife = Tuning::TotalLives;
    lives->maxTime = Tuning::LifePeriodSeconds;
    auto* away = keeper->AddComponent<DataMaster>();
    // Both components on the keeper get the same period and the same total, and must keep
    // agreeing. The cast drops any fraction, so a period of 90.5 seconds would become 90 here and
    // the two would drift apart; use whole seconds.
    away->maxTime = static_cast<std::int32_t>(Tuning::LifePeriodSeconds);
    away->TotalLife = Tuning::TotalLives;

    // Sits right below the gem counter: its top edge is at 765 + 40 = 805 and the counter's lower
    // edge at 860 - 45 = 815.
    GameObject* panel = Box(b.scene, "LivesPanel", canvas, Vec2(370, 765), Vec2(300, 80));
    Picture(panel, "UI/Pill", Art::Palette::Panel);
    Picture(Box(b.scene, "Heart", panel, Vec2(-112, 0), Vec2(64)), "UI/Heart", Color::White());
    auto* panelLives = panel->AddComponent<Tallow::Package::LifeController>();
    panelLives->GiveLife = Tuning::LivesPerPeriod;
    panelLives->livesTxt =
        Label(Box(b.scene, "Count", panel, Vec2(-18, 0), Vec2(130, 70)), "", 34, Color::White());
    panelLives->timer =
        Label(Box(b.scene, "Timer", panel, Vec2(92, 0), Vec2(100, 60)), "", 24, Color(1, 1, 1, 0.8f));
}

// The confetti of a finished level: it rains in front of the camera.
GameObject* BuildConfetti(Build& b) {
    // Hangs under the main camera, so the confetti stays in view while the camera moves; locally
    // it sits 4 up and 16 ahead.
    GameObject* confetti = b.scene.CreateObject("Confetti", b.gc->cameras.main->gameObject);
    confetti->GetTransform()->SetLocalPosition(Vec3(0, 4, 16));
    const Color colours[3] = {Art::Palette::Accent, Art::Palette::Gem, Color(1.0f, 0.35f, 0.6f)};
    for (int i = 0; i < 3; ++i) {
        GameObject* o = b.scene.CreateObject("Confetti" + std::to_string(i), confetti);
        auto* e = o->AddComponent<Engine::ParticleEmitter>();
        // Three emitters at 60 each make 180 pieces a second. With a longest life of 2 seconds, up
        // to about 360 are in the air at once.
        e->rate = 60;
        e->shape = Engine::EmitterShape::Box;
        e->boxSize = Vec3(14, 1, 4);
        e->startSpeed = Engine::MinMaxFloat(1, 4);
        e->startLifetime = Engine::MinMaxFloat(1.2f, 2.0f);
        e->startSize = Engine::MinMaxFloat(0.25f, 0.45f);
        e->gravity = 0.15f;
        e->startColor = colours[i];
        // Ends in its own colour at zero opacity, so a piece fades out without changing hue.
        e->endColor = Color(colours[i].r, colours[i].g, colours[i].b, 0);
        e->material = b.lib.Material(
            "Confetti", [] { return Engine::Material::Create(Engine::ShaderKind::Transparent); });
        // Seeds 7, 8 and 9 keep the three colours from falling in the same pattern on top of each
        // other.
        e->SetSeed(7u + static_cast<unsigned>(i));
    }
    // Switching off the parent silences all three emitters, and the HUD needs to turn on just this
    // one object.
    confetti->SetActive(false);
    return confetti;
}

// The play area catches every touch that no button takes; its colour is the elements colour
// at opacity 0, which every world piece copies.
void BuildPlayArea(Build& b, GameObject* canvas) {
    GameObject* area = Fill(b.scene, "PlayArea", canvas);
    // The picture cannot be seen, yet it must stay a raycast target, or touches on the empty
    // screen would reach nothing and steering would stop.
    Picture(area, "", Color(1, 1, 1, 0))->raycastTarget = true;
    auto* button = area->AddComponent<Files::Entities::Button>();
    // Placed on the same object as the button, so the handlers below, which keep a bare pointer to
    // it, live as long as it does.
    auto* control = LiveNode<Files::App::UIComponentControl>(area);
    control->controller = b.gc;
    control->scale = Tuning::TouchScale;
    control->factor = Tuning::TouchFactor;
    control->cameraPositionRange = Tuning::CameraPositionRange;
    control->cameraPositionFactor = Tuning::CameraPositionFactor;
    control->elementPositionRange = Tuning::ElementPositionRange;
    // Press, release and drag are passed on without arguments, so the control has to find out the
    // touch position by itself.
    button->pointerDown.Subscribe([control] { control->OnPointerDown(); });
    button->pointerUp.Subscribe([control] { control->OnPointerUp(); });
    button->pointerMove.Subscribe([control] { control->OnPointerMove(); });
    b.gc->control = control;
    // Keyboard steering reaches the game through the controller and not through this button, with
    // a speed of its own.
    auto* keys = area->AddComponent<KeyControls>();
    keys->controller = b.gc;
    keys->speed = Tuning::KeySteerSpeed;
}

// Builds the UI from back to front: later children of the canvas are drawn over earlier ones and
// are touched first, so the order of the calls is the layering. Needs the controller, the
// environment, the counter and the character.
void BuildCanvas(Build& b) {
    // The one click every button of the scene shares.
    Ui::ClickSound(b.scene);
    // The canvas needs a RectTransform from the start, since its children are laid out against its
    // rectangle. BuildGame later finds it by this exact name.
    GameObject* canvas = b.scene.CreateObject<Engine::RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Engine::CanvasScaler>();

    // Behind everything: the layer the screens fade over the world (opaque at the menu).
    GameObject* background = Fill(b.scene, "Background", canvas);
    Picture(background, "", Color(0.16f, 0.2f, 0.34f, 1));
    Files::App::CompnentEnvironment* environment = b.gc->environment;
    environment->background = LiveNode(background);

    // Directly above the background and below all else, so buttons and panels get a touch before
    // the play area does.
    BuildPlayArea(b, canvas);
    // Under the HUD, so the pause popup's backdrop dims the power-up bar with the rest.
    BuildPowerDisplay(b, canvas);

    auto* hud = Fill(b.scene, "Game", canvas)->AddComponent<Files::App::Screens::ScreenGame>();
    hud->controller = b.gc;
    // Null if the ball were built after the canvas; the HUD would then have no character to read.
    hud->_character = b.character;
    b.gc->screens.game = hud;
    // Links the counter back to the HUD, which did not exist when the counter was made.
    b.gc->counter->gamescreen = hud;
    BuildHud(b, canvas, hud);

    auto* prepare = Fill(b.scene, "Prepare", canvas)->AddComponent<Files::App::Screens::ScreenPrepare>();
    prepare->controller = b.gc;
    b.gc->screens.prepare = prepare;
    BuildPrepare(b, prepare);

    GameObject* level = Box(b.scene, "LevelLabel", canvas, Vec2(0, 860), Vec2(400, 60));
    Label(Box(b.scene, "Caption", level, Vec2(-40, 0), Vec2(200, 60)), "LEVEL", 36, Color(1, 1, 1, 0.85f));
    // The number is kept by getLevel; the 1 is a placeholder until that component writes the
    // player's level.
    level->AddComponent<Files::App::Screens::getLevel>()->playerLevel =
        Label(Box(b.scene, "Number", level, Vec2(70, 0), Vec2(120, 60)), "1", 40, Art::Palette::Accent);

    // Under the gem counter, which stays in sight in the store.
    Screens::BuildStore(b.scene, canvas, b.gc);
    BuildGems(b, canvas);
    BuildLives(b, canvas);

    // Not part of the canvas at all: it lives in the world under the camera, and the HUD just
    // holds the reference.
    hud->Confetti = BuildConfetti(b);

    Screens::BuildLoopScreens(b.scene, canvas, b.gc);
    Screens::BuildStoreOverlays(b.scene, canvas, b.gc);
    Screens::BuildMenuPanels(b.scene, canvas, b.gc, b.lib);

    // In front of everything: the curtain the screens draw for transitions. It is the panels'
    // own dark blue, so a restart or a way home dims the screen instead of flashing it white.
    GameObject* foreground = Fill(b.scene, "Foreground", canvas);
    // A copy, so clearing its opacity leaves the shared palette colour alone. The curtain starts
    // fully transparent and only its opacity has to change to dim the screen.
    Engine::Color curtain = Art::Palette::Panel;
    curtain.a = 0;
    Picture(foreground, "", curtain);
    environment->foreground = foreground->AddComponent<Files::CompnentNode>();
}
}  // namespace

// Builds the whole scene in a fixed order. Shared resources come first, then the controller, the
// ball and what follows it, the canvas, the pools, and last the displays that need both canvas and
// pools. Each step reads pointers stored by earlier ones without checking them, so moving a call
// up can lead to a null access.
void BuildGame(Engine::Runtime& runtime) {
    // A cold start reads the sound and music switches from the store again: they may have
    // changed while the game was closed.
    Files::Audio::Sound::ResetState();
    Files::Audio::Music::ResetState();
    Engine::Resources* resources = runtime.Find<Engine::Resources>();
    // Uses the runtime's resources if it has them and otherwise gives it new ones. The runtime
    // takes ownership and the raw pointer is just borrowed.
    if (!resources) resources = runtime.Provide(std::make_unique<Engine::Resources>());
    // Has to run before the first builder, because they all look up textures, meshes and clips by
    // name.
    Art::Register(*resources);
    Library* lib = runtime.Provide(std::make_unique<Library>(*resources));
    // Lives on the stack of this call. A handler that outlasts the build must therefore copy the
    // pointers it needs and not hold a reference to this struct.
    Build b{runtime, runtime.GetScene(), *lib};
    SetUpWorld(b);
    BuildController(b);
    BuildBall(b);
    BuildBallContent(b);
    BuildCanvas(b);
    BuildPools(b);
    // After the pools: the reward popup brings the elements' gem pool along.
    GameObject* canvas = b.scene.Find("Canvas");
    // Builds on the finished canvas, so these displays are added after everything BuildCanvas
    // made.
    Displays::BuildNotifications(b.scene, canvas, b.gc);
    Displays::BuildMissionReward(b.scene, canvas, b.gc);
    Screens::BuildRewards(b.scene, canvas, b.gc);
    Displays::BuildServices(b.scene, b.gc);
}

// Finds the controller for code outside the build by way of the library. Returns null when no game
// has been built in this runtime, so callers must check.
Files::App::GameController* FindController(Engine::Runtime& runtime) {
    const Library* lib = runtime.Find<Library>();
    return lib ? lib->controller : nullptr;
}
}  // namespace Content
