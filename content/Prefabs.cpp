// How each world piece is put together: meshes, materials, colliders, tags and the node fields
// its class reads.
#include "content/Prefabs.h"

#include <string>

#include "content/Art.h"
#include "content/Library.h"
#include "content/Spin.h"
#include "content/Tuning.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "game/world/Boost.h"
#include "game/world/CharacterDecoration1.h"
#include "game/world/CharacterDecoration2.h"
#include "game/world/CharacterDecoration3.h"
#include "game/world/Coin.h"
#include "game/world/Decoration.h"
#include "game/world/Plate.h"
#include "game/world/Springboard.h"
#include "game/world/Trampoline.h"

namespace Content {
namespace {
using Engine::Color;
using Engine::GameObject;
using Engine::Vec3;
using MaterialPtr = std::shared_ptr<Engine::Material>;

// The name is the key: colour, texture and emission count only on the first call for that name,
// and later calls get the same shared material back. A piece that needs another look needs another
// name, and changing a material at run time changes everything drawn with it.
MaterialPtr Shaded(Library& lib, const std::string& name, Engine::ShaderKind kind, Color color,
                   const std::string& texture = "", Color emission = Color(0, 0, 0, 1)) {
    return lib.Material(name, [&] {
        auto m = Engine::Material::Create(kind);
        m->color = color;
        m->emission = emission;
        if (!texture.empty()) m->mainTexture = lib.resources.Get<Engine::Texture>(texture);
        return m;
    });
}

GameObject* Child(Engine::Scene& scene, GameObject* parent, const std::string& name,
                  Vec3 position = Vec3(0)) {
    GameObject* o = scene.CreateObject(name, parent);
    o->GetTransform()->SetLocalPosition(position);
    return o;
}

// The mesh comes from the library by path and is shared between renderers, so vary a piece through
// its transform or material, not by editing the mesh.
Engine::MeshRenderer* Draw(Library& lib, GameObject* o, const std::string& mesh,
                           const MaterialPtr& material) {
    auto* r = o->AddComponent<Engine::MeshRenderer>(lib.Mesh(mesh), material);
    r->castShadows = false;
    return r;
}

// The node's Destroy switches its last child off for good; pieces whose children must all
// show end with this empty one.
void Spare(Engine::Scene& scene, GameObject* parent) {
    // Call this after the parent's other children have been added, since only the last child is
    // spent.
    scene.CreateObject("Spare", parent);
}

template <typename T>
T* Node(GameObject* o, Files::App::GameController* controller) {
    T* node = o->AddComponent<T>();
    node->controller = controller;
    return node;
}

// Centre and size are in the object's own space, and size is the full extent: centre y -0.8 with
// height 2 reaches from -1.8 to 0.2. Bounce and friction are set on triggers too, where no contact
// uses them.
Engine::BoxCollider* Box(GameObject* o, Vec3 centre, Vec3 size, bool trigger, float bounce = 0,
                         float friction = 0.6f) {
    auto* c = o->AddComponent<Engine::BoxCollider>();
    c->center = centre;
    c->size = size;
    c->isTrigger = trigger;
    c->material.bounciness = bounce;
    c->material.friction = friction;
    return c;
}

// How a power-up's model moves: the round ones turn, the flat ones rock and lean back so
// their faces stay turned to the camera.
struct PowerLook {
    // Serves as both the object's name and its tag, and also decides which power-up gets the
    // floating label.
    const char* tag;
    const char* mesh;
    Color colour;
    // Degrees of motion handed to Spin. Zero marks a model that turns fully, and a value above
    // zero also selects the faster speed.
    float swing;
    float tilt;
};

// A power-up: its zone, a model of what it does and a halo of its colour behind it.
GameObject* PowerUp(Engine::Scene& scene, Library& lib, GameObject* parent, const PowerLook& look, float z) {
    GameObject* o = Child(scene, parent, look.tag, Vec3(0, 1.5f, z));
    o->tag = look.tag;
    o->layer = Prefabs::PickupLayer;
    auto* zone = o->AddComponent<Engine::SphereCollider>();
    zone->isTrigger = true;
    zone->radius = 1.2f;
    // All four models and the label share this one material, so the look's own colour shows only
    // in the halo.
    const MaterialPtr material =
        Shaded(lib, "PowerUp", Engine::ShaderKind::Lit, Color::White(), "", Color(0.18f, 0.18f, 0.18f, 1));
    GameObject* model = Child(scene, o, "Model");
    // The scale sits on the child, so the pickup zone on the parent keeps its radius of 1.2.
    model->GetTransform()->SetLocalScale(Vec3(1.4f));
    auto* spin = model->AddComponent<Spin>();
    spin->degreesPerSecond = look.swing > 0 ? 140 : 110;
    spin->swing = look.swing;
    spin->tilt = look.tilt;
    Draw(lib, model, look.mesh, material);
    // Compared as a string because the tag is a plain char pointer, and comparing it with a
    // literal would compare addresses.
    if (std::string(look.tag) == "MULTIPLIER") {
        // The "x2" floats over the turning gem, leaning back to face the camera.
        GameObject* label = Child(scene, o, "TimesTwo", Vec3(0, 1.3f, 0));
        label->GetTransform()->SetLocalScale(Vec3(1.6f));
        auto* still = label->AddComponent<Spin>();
        still->degreesPerSecond = 0;
        still->tilt = 40;
        Draw(lib, label, "Meshes/PowerTimesTwo", material);
    }
    GameObject* halo = Child(scene, o, "Halo");
    auto* lean = halo->AddComponent<Spin>();
    // With no turning speed, Spin serves only to hold the tilt.
    lean->degreesPerSecond = 0;
    lean->tilt = 40;
    auto* glow = halo->AddComponent<Engine::SpriteRenderer>();
    glow->sprite = lib.resources.Get<Engine::Sprite>("FX/Spark");
    glow->size = Engine::Vec2(4.0f, 4.0f);
    // The tint goes on the sprite, so one white halo material can serve every power-up.
    glow->color = Color(look.colour.r, look.colour.g, look.colour.b, 0.8f);
    glow->material = Shaded(lib, "PowerUpHalo", Engine::ShaderKind::Transparent, Color::White(), "FX/Spark");
    // Built switched off, so a new piece shows no power-up until one is chosen.
    o->SetActive(false);
    return o;
}
// The springboard at the far end of a piece, with its glowing arrow.
void PlateSpringboard(Engine::Scene& scene, Library& lib, Files::App::GameController* gc, GameObject* root,
                      Files::App::Entries::Plate* plate) {
    // The springboard's origin is at the plate's far edge and its parts reach back from there. The
    // trigger, centred at z -2 and 4 deep, covers 11.62 to 15.62 along the plate across its full
    // width of 6.
    GameObject* spring = Child(scene, root, "Springboard", Vec3(0, 0, 15.62f));
    spring->tag = "SPRINGBOARD";
    auto* springboard = Node<Files::App::Entries::Springboard>(spring, gc);
    Box(spring, Vec3(0, 1.2f, -2.0f), Vec3(6, 3, 4), true);
    Draw(lib, Child(scene, spring, "Ramp"), "Meshes/Springboard",
         Shaded(lib, "Springboard", Engine::ShaderKind::Lit, Color::White()));
    GameObject* arrow = Child(scene, spring, "Arrow", Vec3(0, 0.72f, -2.0f));
    // A sprite stands upright by default. Turning it 90 degrees would lay it flat on the plate,
    // and 12.7 less tips it up from there.
    arrow->GetTransform()->SetLocalEulerAngles(Vec3(90 - 12.7f, 0, 0));
    auto* arrowSprite = arrow->AddComponent<Engine::SpriteRenderer>();
    arrowSprite->sprite = lib.resources.Get<Engine::Sprite>("FX/Chevron");
    arrowSprite->size = Engine::Vec2(3, 1);
    arrowSprite->material =
        Shaded(lib, "SpringArrow", Engine::ShaderKind::Additive, Color::White(), "FX/Chevron");
    springboard->element = arrow->AddComponent<Files::CompnentNode>();
    springboard->element->autocreate = true;
    // Added after the arrow; without it the arrow would be the last child and would be switched
    // off for good by Destroy.
    Spare(scene, spring);
    // Two fields differ only in their first letter: the lower-case one holds the node, the
    // capitalised one its object.
    plate->springboard = springboard;
    plate->Springboard = spring;
}

// One hurdle is switched on per piece; half the slots are empty so most pieces run clear, and
// the real ones stand in the side lanes, off the plate's centre line.
void PlateHurdles(Engine::Scene& scene, Library& lib, GameObject* root, Files::App::Entries::Plate* plate) {
    // The empty slots are real objects without tag, collider or mesh, so the list always has eight
    // entries and four of them show nothing. Changing how many are empty changes how often a piece
    // runs clear.
    GameObject* hurdles = Child(scene, root, "Hurdles");
    plate->HurdleParent = hurdles;
    const struct {
        float x, z;
        bool real;
    } slots[] = {{-1.9f, 4.5f, true}, {1.9f, 4.5f, true}, {-1.9f, 11.0f, true}, {1.9f, 11.0f, true},
                 {0, 0, false},       {0, 0, false},      {0, 0, false},        {0, 0, false}};
    int n = 0;
    for (const auto& s : slots) {
        // Height 0.2 is the top of the plate's solid box, so a hurdle stands on the surface.
        GameObject* h = Child(scene, hurdles, "Hurdle" + std::to_string(n++), Vec3(s.x, 0.2f, s.z));
        if (s.real) {
            h->tag = "hurdle";
            // A solid box, not a trigger, so the ball collides with it. It is 1 wide around x 1.9
            // or -1.9, which blocks 1.4 to 2.4 on its side and leaves the middle 2.8 of the plate
            // open.
            Box(h, Vec3(0, 0.7f, 0), Vec3(1, 1.4f, 1), false);
            Draw(lib, h, "Meshes/Hurdle",
                 Shaded(lib, "Hurdle", Engine::ShaderKind::Lit, Color::White(), "",
                        Color(0.35f, 0.02f, 0.05f, 1)));
        }
        h->SetActive(false);
        plate->hurdles.push_back(h);
    }
}
}  // namespace

// The piece's origin is the middle of its near edge and its length runs along positive z to 15.63.
// The builder fills in the fields of the Plate node as it adds the parts, and the order of the
// root's children matters because the finish marker has to come last.
Engine::Prefab& Prefabs::Plate(Library& lib, Files::App::GameController* gc) {
    return lib.AddPrefab("Plate", [&lib, gc](Engine::Scene& scene) {
        GameObject* root = scene.CreateObject("Plate");
        root->tag = "PLATE";
        // Pitching the root tilts everything below it, so the parts are placed as if the plate
        // were level.
        root->GetTransform()->SetLocalEulerAngles(Vec3(Tuning::PlatePitch, 0, 0));
        Draw(lib, root, "Meshes/Plate",
             Shaded(lib, "Plate", Engine::ShaderKind::Lit, Color::White(), "Plates/0"));
        auto* plate = Node<Files::App::Entries::Plate>(root, gc);
        // The solid box is the lower one; the zone reaches above it so a landing is seen
        // before the ball touches down.
        plate->collider1 = Box(root, Vec3(0, -0.8f, 7.815f), Vec3(6, 2, 15.63f), false,
                               Tuning::PlateBounciness, Tuning::PlateFriction);
        // This trigger's top is at 1.0 and the solid box's at 0.2, so the ball enters it 0.8 above
        // the surface.
        plate->collider2 = Box(root, Vec3(0, 0, 7.815f), Vec3(6, 2, 15.63f), true);

        GameObject* glow = Child(scene, root, "Glow");
        // The quad is tipped over to lie along the plate instead of standing across it.
        glow->GetTransform()->SetLocalEulerAngles(Vec3(90, 0, 0));
        Draw(
            lib, glow, "Meshes/GlowQuad",
            Shaded(lib, "StreakGlow", Engine::ShaderKind::Additive, Color(1.0f, 0.85f, 0.45f, 1), "FX/Glow"));
        plate->decoration = glow->AddComponent<Files::CompnentNode>();

        PlateSpringboard(scene, lib, gc, root, plate);

        // The pad sits near the middle of the length and 0.03 above the solid surface, which keeps
        // the arrows from sinking into it.
        GameObject* pad = Child(scene, root, "Boost", Vec3(0, 0.23f, 7.8f));
        pad->tag = "BOOST";
        plate->boost = Node<Files::App::Entries::Boost>(pad, gc);
        // The trigger spans the full width, so no lane avoids the boost, and covers about 6.05 to
        // 9.55 along the plate.
        Box(pad, Vec3(0, 1.0f, 0), Vec3(6, 3, 3.5f), true);
        Draw(lib, Child(scene, pad, "Arrows"), "Meshes/Boost",
             Shaded(lib, "BoostArrows", Engine::ShaderKind::Additive, Color(0.3f, 1.0f, 0.9f, 1)));
        // Keeps the arrows from being the pad's last child.
        Spare(scene, pad);

        PlateHurdles(scene, lib, root, plate);

        GameObject* powerups = Child(scene, root, "PowerUps");
        // The order is that of the plate's PowerUps list and follows PowerHints, with the magnet
        // third and slow motion fourth, so keep the two in step. Only the last two, the flat
        // models, swing and tilt.
        const PowerLook looks[4] = {{"ENERGYDRINK", "Meshes/PowerCan", Color(0.3f, 1.0f, 0.4f), 0, 0},
                                    {"MULTIPLIER", "Meshes/PowerGem", Art::Palette::Gem, 0, 0},
                                    {"MAGNET", "Meshes/PowerMagnet", Color(1.0f, 0.25f, 0.3f), 35, 30},
                                    {"slowmo", "Meshes/PowerClock", Color(0.35f, 0.55f, 1.0f), 30, 40}};
        // All four stand on the same spot, 9 along the plate and between the hurdle rows at 4.5
        // and 11, so no more than one should be on at a time.
        for (const PowerLook& look : looks) plate->PowerUps.push_back(PowerUp(scene, lib, powerups, look, 9));

        // Last: the finish marker, which the node's Destroy keeps switched off.
        GameObject* finished = Child(scene, root, "Finished", Vec3(0, 0, 8));
        Draw(lib, finished, "Meshes/FinishBand",
             Shaded(lib, "FinishBand", Engine::ShaderKind::Unlit, Color::White(), "FX/Checker"));
        Draw(lib, Child(scene, finished, "Arch"), "Meshes/FinishArch",
             Shaded(lib, "FinishArch", Engine::ShaderKind::Lit, Color(1, 1, 1), "",
                    Color(0.1f, 0.1f, 0.1f, 1)));
        plate->Finished = finished;
        // Nothing is drawn with this gold material here; the plate node just keeps a reference to
        // it.
        plate->mats = Shaded(lib, "FinishGold", Engine::ShaderKind::Lit, Color(1.0f, 0.8f, 0.25f), "",
                             Color(0.55f, 0.35f, 0.05f, 1));
        // Add any new part of the plate above the finish marker. A child added after it would be
        // the one Destroy switches off, and the marker could stay visible.
        finished->SetActive(false);
        return root;
    });
}

// The root carries what the game touches, namely tag, layer, trigger and sound, while a child
// carries the look. That way the gem can spin and be scaled without changing its pickup zone.
Engine::Prefab& Prefabs::Gem(Library& lib, Files::App::GameController* gc) {
    return lib.AddPrefab("Gem", [&lib, gc](Engine::Scene& scene) {
        GameObject* root = scene.CreateObject("Gem");
        root->tag = "COIN";
        root->layer = PickupLayer;
        auto* coin = Node<Files::App::Entries::Coin>(root, gc);
        auto* zone = root->AddComponent<Engine::SphereCollider>();
        zone->isTrigger = true;
        zone->radius = 0.6f;
        auto* sound = root->AddComponent<Engine::AudioSource>();
        sound->clip = Art::Clip(lib.resources, "gem");
        sound->volume = 0.6f;
        // The node gets the source directly, so it need not search for the component to play the
        // pickup sound.
        coin->audioSources.coin = sound;
        GameObject* visual = Child(scene, root, "Visual", Vec3(0, 0.45f, 0));
        visual->GetTransform()->SetLocalScale(Vec3(0.8f));
        visual->AddComponent<Spin>()->degreesPerSecond = 140;
        Draw(lib, visual, "Meshes/Gem",
             Shaded(lib, "Gem", Engine::ShaderKind::Lit, Art::Palette::Gem, "",
                    Color(0.05f, 0.35f, 0.45f, 1)));
        // Without this, Visual would be the last child and the gem itself would vanish on Destroy.
        Spare(scene, root);
        return root;
    });
}

// The origin lies on the top surface: the box is centred at -0.2 and 0.4 thick, so it reaches from
// -0.4 to 0. Place the piece at the height where the ball should land.
Engine::Prefab& Prefabs::Trampoline(Library& lib, Files::App::GameController* gc) {
    return lib.AddPrefab("Trampoline", [&lib, gc](Engine::Scene& scene) {
        GameObject* root = scene.CreateObject("Trampoline");
        root->tag = "TRAMPOLINE";
        Node<Files::App::Entries::Trampoline>(root, gc);
        // Solid with only a slight bounce of its own.
        Box(root, Vec3(0, -0.2f, 0), Vec3(3, 0.4f, 3), false, 0.2f, 0.5f);
        Draw(lib, root, "Meshes/Trampoline",
             Shaded(lib, "Trampoline", Engine::ShaderKind::Lit, Color::White()));
        Spare(scene, root);
        return root;
    });
}

// Styles count from 1. Styles 1 to 3 each use a single shape, and higher ones mix all three. Each
// style has its own template, holding four building variants that start hidden and a skyline block
// that is always on.
Engine::Prefab& Prefabs::Decoration(Library& lib, Files::App::GameController* gc, int style) {
    return lib.AddPrefab("Decoration" + std::to_string(style), [&lib, gc, style](Engine::Scene& scene) {
        // Drawn at a fortieth of the world and scaled up, so the decoration's own small
        // offsets (its tinted tower rises by up to 0.3) read as a skyline of varied heights.
        constexpr float S = 40.0f;
        GameObject* root = scene.CreateObject("Decoration" + std::to_string(style));
        root->GetTransform()->SetLocalScale(Vec3(S));
        auto* deco = Node<Files::App::Entries::Decoration>(root, gc);
        // Meshes and materials are matched by index, so the two lists must keep the same order.
        const char* meshes[3] = {"Meshes/BuildingCylinder", "Meshes/BuildingPrism", "Meshes/BuildingCube"};
        const char* materials[3] = {"BuildingCylinder", "BuildingPrism", "BuildingCube"};
        for (int v = 0; v < 4; ++v) {
            GameObject* b = Child(scene, root, "Building" + std::to_string(v));
            // Each variant is one to three towers of the style's shape, tops 32 to 56 units
            // below the track.
            for (int t = 0; t <= v % 3; ++t) {
                // For a mixed style, variant 2 gets kinds 2, 0 and 1: a cube, a cylinder and a
                // prism. For the first three styles the kind is fixed; a style of 0 would index
                // before the arrays.
                const int kind = style <= 3 ? style - 1 : (v + t) % 3;
                GameObject* tower = Child(
                    scene, b, "Tower" + std::to_string(t),
                    Vec3((static_cast<float>(t) - 0.5f * (v % 3)) * 0.45f,
                         -0.8f - 0.3f * static_cast<float>((v + t) % 3), 0.2f * static_cast<float>(t % 2)));
                // Widths step through 0.3, 0.36, 0.42 and 0.48, which is 12 to 19.2 once scaled by
                // 40, so neighbouring towers differ. Nothing here is random: a variant looks the
                // same in every copy.
                const float w = 0.3f + 0.06f * static_cast<float>((v * 3 + t) % 4);
                tower->GetTransform()->SetLocalScale(Vec3(w, 2.5f + 0.3f * static_cast<float>(v), w));
                // The first use of a material name fixes its colour, and every style shares these
                // three.
                Draw(lib, tower, meshes[kind],
                     Shaded(lib, materials[kind], Engine::ShaderKind::Lit, Color(0.95f, 0.95f, 1.0f)));
            }
            // Only the list entry is handed over; the node's list has the variants in order 0 to
            // 3, all switched off.
            b->SetActive(false);
            deco->Buildings.push_back(b);
        }
        // Kept out of the Buildings list and left on, so it shows whichever variant is chosen.
        GameObject* tinted = Child(scene, root, "Skyline");
        // Behind the buildings, in the sky's colour, so it fades into the fog like a far block.
        GameObject* tower = Child(scene, tinted, "Tower", Vec3(0, -1.3f, 1.0f));
        tower->GetTransform()->SetLocalScale(Vec3(0.55f, 3.0f, 0.55f));
        Draw(lib, tower, "Meshes/BuildingCube",
             Shaded(lib, "Skyline", Engine::ShaderKind::Lit, Color::White()));
        deco->element = tinted->AddComponent<Files::CompnentNode>();
        // Two nodes need a spare here: this one guards the skyline's tower, and the next guards
        // the skyline itself as a child of the root.
        Spare(scene, tinted);
        Spare(scene, root);
        return root;
    });
}

// Kind 2 is the streak, kind 3 the trail drop, and any other number gives the plain spark. The
// streak and the spark draw on the root and have no children, so they need no spare; the drop
// does.
Engine::Prefab& Prefabs::CharacterDecoration(Library& lib, Files::App::GameController* gc, int kind) {
    return lib.AddPrefab("CharacterDecoration" + std::to_string(kind), [&lib, gc,
                                                                        kind](Engine::Scene& scene) {
        GameObject* root = scene.CreateObject("CharacterDecoration" + std::to_string(kind));
        if (kind == 2) {
            // A speed streak: a long thin glow that the environment throws past the camera.
            Node<Files::App::Entries::CharacterDecoration2>(root, gc);
            Draw(lib, root, "Quad",
                 Shaded(lib, "SpeedStreak", Engine::ShaderKind::Additive, Color::White(), "FX/Streak"));
        } else if (kind == 3) {
            // A ground-trail drop: the node stays at the ball, its element falls away.
            auto* piece = Node<Files::App::Entries::CharacterDecoration3>(root, gc);
            // The sprite is on a child because it has to move on its own while the root stays put.
            GameObject* drop = Child(scene, root, "Drop");
            auto* sprite = drop->AddComponent<Engine::SpriteRenderer>();
            sprite->sprite = lib.resources.Get<Engine::Sprite>("FX/Spark");
            sprite->size = Engine::Vec2(0.5f, 0.5f);
            sprite->color = Color(1.0f, 0.8f, 0.4f, 0.9f);
            sprite->material =
                Shaded(lib, "TrailDrop", Engine::ShaderKind::Additive, Color::White(), "FX/Spark");
            piece->element = drop->AddComponent<Files::CompnentNode>();
            piece->element->autocreate = true;
            // Comes after the drop so that Destroy spends this object and leaves the drop's own
            // switch alone.
            Spare(scene, root);
        } else {
            Node<Files::App::Entries::CharacterDecoration1>(root, gc);
            auto* sprite = root->AddComponent<Engine::SpriteRenderer>();
            sprite->sprite = lib.resources.Get<Engine::Sprite>("FX/Spark");
            sprite->size = Engine::Vec2(0.8f, 0.8f);
            // The settings equal those of TrailDrop, but the separate name makes a separate
            // material, so one can be changed without the other.
            sprite->material = Shaded(lib, "Spark", Engine::ShaderKind::Additive, Color::White(), "FX/Spark");
        }
        return root;
    });
}
}  // namespace Content
