// The wheel of fortune's layout: a dark backdrop, the title and close button at the top, the
// disc of eight slices with its rim, hub and pointer in the middle, and the spin button and
// countdown at the bottom. Also the finish screen's wheel offer with its two looks, and the
// sparkle pool the disc draws from.
#include <string>

#include "content/Art.h"
#include "content/Library.h"
#include "content/Tuning.h"
#include "content/screens/RewardLayouts.h"
#include "content/ui/CustomButton.h"
#include "content/ui/RewardArt.h"
#include "content/ui/Widgets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/Pool.h"
#include "framework/entities/Button.h"
#include "framework/entities/Text.h"
#include "game/GameController.h"
#include "game/rewards/DisplayWheel.h"
#include "game/rewards/DisplayWheelCounter.h"
#include "game/rewards/DisplayWheelElement.h"
#include "game/rewards/ScreenWheel.h"
#include "game/rewards/Wheel.h"
#include "game/rewards/WheelParticle.h"
#include "game/world/ComponentElements.h"

namespace Content::Screens {
namespace {
using Engine::Vec2;
using namespace Content::Ui;
using Files::App::Entries::DisplayWheelElement;
using Files::App::Misc::DisplayWheel;

// Builds the wheel's object trees in code and hands their nodes to the game classes that work with
// them. BuildWheel makes the screen, has BuildDisc make the disc with one Slice per prize, and
// stores the result in the controller. BuildSparkles finds the wheel through that same controller
// field, so it has to run after BuildWheel. Children are added first and each part is sealed
// afterwards, from the innermost object outwards. BuildWheelOffer stands apart: it needs no wheel
// screen and returns a button for the caller to place.
constexpr float kDisc = 800;
// Warm and cool slices in turn, so neighbours always read apart.
constexpr Engine::Color kSliceColors[DisplayWheel::Slices] = {
    {1.0f, 0.62f, 0.18f, 1}, {0.22f, 0.62f, 0.95f, 1}, {1.0f, 0.36f, 0.45f, 1}, {0.30f, 0.78f, 0.45f, 1},
    {1.0f, 0.80f, 0.22f, 1}, {0.55f, 0.40f, 0.95f, 1}, {1.0f, 0.45f, 0.25f, 1}, {0.18f, 0.78f, 0.85f, 1}};

// Each call adds a new source, so several sounds on one object keep their own clip and volume.
// Without a current resource registry the source is still returned, only with no clip set.
Engine::AudioSource* SoundOn(Engine::GameObject* o, const char* clip, float volume) {
    auto* source = o->AddComponent<Engine::AudioSource>();
    if (Engine::Resources* resources = Engine::Resources::Current())
        source->clip = resources->Get<Engine::AudioClip>(std::string("Sounds/") + clip);
    source->volume = volume;
    return source;
}

// An empty holder 0.34 * 800 = 272 above the slice's centre, between the hub and the rim at about
// 400. The offset is in the slice's own space, so the slice's rotation carries it round the disc.
Files::CompnentNode* Face(Engine::Scene& scene, Engine::GameObject* slice, const char* name) {
    Engine::GameObject* o = Box(scene, name, slice, {0, kDisc * 0.34f}, {200, 200});
    Files::CompnentNode* node = Group(o);
    return node;
}

// The index goes unchecked into the colour table and both tuning tables, so it must stay from 0 to
// DisplayWheel::Slices - 1, and each table needs an entry for every slice.
DisplayWheelElement* Slice(Engine::Scene& scene, Engine::GameObject* disc, int i,
                           Files::App::GameController* controller) {
    Engine::GameObject* o = Box(scene, "Slice" + std::to_string(i), disc, {0, 0}, {kDisc, kDisc});
    // All slices are boxes of the same size on the same centre; rotation alone sets them apart.
    // The wedge is painted pointing up, so slice 0 stays at the top, slice 2 is turned by 90
    // degrees, and eight steps of 45 close the circle.
    o->GetTransform()->SetLocalEulerAngles(Engine::Vec3(0, 0, 45.0f * static_cast<float>(i)));
    Picture(o, "UI/Slice", kSliceColors[i]);
    auto* slice = o->AddComponent<DisplayWheelElement>();
    slice->controller = controller;
    // The table holds the type as a plain value, so reordering the enum without the table would
    // change which prize a slice stands for.
    slice->type = static_cast<DisplayWheel::Type>(Tuning::WheelSliceType[i]);
    slice->parameter = Tuning::WheelSliceGems[i];

    // Every slice gets all three faces whatever its type; which one applies is left to the element
    // that receives them below.
    Files::CompnentNode* currency = Face(scene, o, "Gems");
    // Appended rather than "+" + ...: GCC 12 warns falsely about the insert that would make.
    std::string amount(1, '+');
    // The words are made once, from the parameter as it is now: 25 gives "+25". Changing the
    // parameter afterwards does not touch this label.
    amount += std::to_string(slice->parameter);
    Label(Box(scene, "Amount", currency->gameObject, {0, 34}, {190, 80}), amount, 58, White);
    Picture(Box(scene, "Gem", currency->gameObject, {0, -44}, {80, 80}), "UI/Gem", White);
    Seal(scene, currency->gameObject);
    Files::CompnentNode* ball = Face(scene, o, "Ball");
    Picture(Box(scene, "Icon", ball->gameObject, {0, 0}, {130, 130}), "UI/Ball", White);
    Seal(scene, ball->gameObject);
    Files::CompnentNode* plate = Face(scene, o, "Plate");
    Picture(Box(scene, "Icon", plate->gameObject, {0, 0}, {150, 150}), "UI/Plate", White);
    Seal(scene, plate->gameObject);
    // Position alone tells the faces apart here. The order is gems, plate, ball, which is not the
    // order they were built in above.
    slice->states = {currency, plate, ball};
    Seal(scene, o);
    return slice;
}

// Splits the wheel into a part that can turn and parts that stand still. Slices and rim hang under
// "Turn", so rotating that one node moves them together, while shadow, hub and pointer are its
// siblings and keep their place.
DisplayWheel* BuildDisc(Engine::Scene& scene, Engine::GameObject* parent,
                        Files::App::GameController* controller) {
    Engine::GameObject* o = Box(scene, "Disc", parent, {0, 50}, {kDisc + 40, kDisc + 40});
    auto* wheel = o->AddComponent<DisplayWheel>();
    wheel->controller = controller;
    Picture(Box(scene, "Shadow", o, {0, -18}, {kDisc + 80, kDisc + 80}), "UI/ShadowRound", {0, 0, 0, 0.55f});

    Engine::GameObject* turn = Box(scene, "Turn", o, {0, 0}, {kDisc, kDisc});
    Picture(turn, "UI/Dot", {0.10f, 0.12f, 0.22f, 1});
    // Slices are appended in index order, so elements[i] is the slice turned by 45 * i degrees.
    // Anything that works out an angle from an index relies on this.
    for (int i = 0; i < DisplayWheel::Slices; ++i)
        wheel->elements.push_back(Slice(scene, turn, i, controller));
    // Slightly larger than the disc so that the ring hides the slices' outer ends: the painted
    // ring covers radii of about 375 to 407 here, and the wedges end at about 391.
    Picture(Box(scene, "Rim", turn, {0, 0}, {kDisc + 20, kDisc + 20}), "UI/Rim", White);
    wheel->background = Group(turn);
    wheel->background->autocreate = true;
    Seal(scene, turn);

    Engine::GameObject* hub = Box(scene, "Hub", o, {0, 0}, {150, 150});
    Picture(hub, "UI/Hub", White);
    wheel->decoration2 = Group(hub);
    wheel->decoration2->autocreate = true;
    Seal(scene, hub);
    // The centre is at 800 * 0.5 + 20 = 420 and the box is 120 high, so the tip, painted near the
    // picture's lower edge, ends about 367 above the disc's centre, just inside the rim.
    Engine::GameObject* pointer = Box(scene, "Pointer", o, {0, kDisc * 0.5f + 20}, {120, 120});
    Picture(pointer, "UI/Pointer", White);
    wheel->decoration1 = Group(pointer);
    wheel->decoration1->autocreate = true;
    Seal(scene, pointer);

    wheel->audioSources.action = SoundOn(o, "wheel.spin", 0.7f);
    wheel->audioSources.complete = SoundOn(o, "wheel.stop", 0.8f);
    wheel->audioSources.tick = SoundOn(o, "tick", 0.5f);
    Seal(scene, o);
    return wheel;
}

Engine::Prefab& SparklePrefab(Library& lib) {
    return lib.AddPrefab("WheelParticle", [](Engine::Scene& scene) {
        Engine::GameObject* o = scene.CreateObject<Engine::RectTransform>("WheelParticle");
        Picture(o, "UI/Sparkle", White);
        auto* particle = o->AddComponent<Files::App::Entries::WheelParticle>();
        // A sprite that is not found is skipped, so the list never holds null but may be shorter
        // than two. Both pictures come from RegisterRewardArt, which BuildWheel calls.
        if (Engine::Resources* resources = Engine::Resources::Current())
            for (const char* name : {"UI/Sparkle", "UI/Glint"})
                if (Engine::Sprite* sprite = resources->Get<Engine::Sprite>(name))
                    particle->sprites.push_back(sprite);
        Seal(scene, o);
        return o;
    });
}
}  // namespace

Files::App::Screens::ScreenWheel* BuildWheel(Engine::Scene& scene, Engine::GameObject* canvas,
                                             Files::App::GameController* controller) {
    EnsureKit();
    // Has to come before the first picture or sound is looked up by its path. Calling it for every
    // build is cheap, since it adds only what is not there yet.
    if (Engine::Resources* resources = Engine::Resources::Current()) RegisterRewardArt(*resources);
    Engine::GameObject* root = Fill(scene, "Wheel", canvas);
    auto* screen = root->AddComponent<Files::App::Screens::ScreenWheel>();
    screen->controller = controller;

    Engine::GameObject* backdrop = Fill(scene, "Backdrop", root);
    Picture(backdrop, "", {0.03f, 0.04f, 0.10f, 0.9f}, true);
    screen->background = Group(backdrop);
    Seal(scene, backdrop);

    Engine::GameObject* header = Box(scene, "Header", root, {0, -160}, {1080, 10}, Anchor::Top);
    Engine::GameObject* glow = Box(scene, "Decoration", header, {0, 90}, {900, 300});
    Picture(glow, "UI/Rays", {1.0f, 0.86f, 0.5f, 0.35f});
    screen->decoration = Group(glow);
    Seal(scene, glow);
    screen->texts.title =
        TextNode(scene, "Title", header, {0, 90}, {700, 150}, "FREE SPIN", 110, Art::Palette::Accent);
    Engine::GameObject* corner = Box(scene, "CloseHolder", root, {330, -160}, {10, 10}, Anchor::Top);
    // The handler keeps a plain pointer to the screen. The button sits under the screen's own
    // root, so the two belong to one tree.
    screen->buttons.close = MakeButton(scene, "Close", corner, {110, 90}, {130, 130},
                                       Look("UI/Close", "", Ink), [screen] { screen->OnClose(); });

    screen->wheel = BuildDisc(scene, root, controller);

    Engine::GameObject* actions = Box(scene, "Actions", root, {0, 0}, {1080, 10}, Anchor::Bottom);
    ButtonLook spin = Look("UI/Wheel", "SPIN!", Art::Palette::Accent, 70);
    screen->buttons.action1 =
        MakeButton(scene, "Spin", actions, {0, 150}, {560, 160}, spin, [screen] { screen->OnAction1(); });
    ButtonLook later = Look("UI/Wheel", "SPIN AGAIN SOON", Ink, 46);
    // Takes the same spot as the spin button, so the two are alternatives: shown together they
    // would overlap.
    screen->buttons.action2 =
        MakeButton(scene, "Later", actions, {0, 150}, {620, 140}, later, [screen] { screen->OnAction2(); });

    Engine::GameObject* clock = Box(scene, "Counter", actions, {0, 430}, {760, 150});
    // Its fade goes through a canvas group; the counter is the object's one node.
    clock->AddComponent<Engine::CanvasGroup>();
    auto* counter = clock->AddComponent<Files::App::Misc::DisplayWheelCounter>();
    counter->controller = controller;
    Label(Box(scene, "Caption", clock, {0, 45}, {700, 56}), "NEXT FREE SPIN IN", 44, Dim);
    counter->text = TextNode(scene, "Time", clock, {0, -25}, {700, 100}, "^1:^2:^3", 84, White);
    counter->text->autocreate = true;
    Seal(scene, clock);
    screen->counter = counter;

    Dormant({screen->buttons.close, screen->buttons.action1, screen->buttons.action2});
    Seal(scene, root);
    // A null controller still gives a complete screen, but nothing can then reach it through the
    // controller, and BuildSparkles will do nothing.
    if (controller) controller->screens.wheel = screen;
    return screen;
}

// One button with two full-size faces, "Free" and "Locked", each in a group of its own. The shared
// look sets just the colour, because icon and words differ between the two states.
Files::Entities::Button* BuildWheelOffer(Engine::Scene& scene, Engine::GameObject* parent, Vec2 position,
                                         Vec2 size, Files::App::GameController* controller,
                                         std::function<void()> click) {
    EnsureKit();
    ButtonLook face;
    face.color = Ink;
    auto* offer = MakeButtonOf<Files::App::Misc::Buttons::Wheel>(scene, "Wheel", parent, position, size, face,
                                                                 std::move(click));
    offer->controller = controller;
    Engine::GameObject* free = Box(scene, "Free", offer->gameObject, {0, 0}, size);
    Picture(Box(scene, "Icon", free, {-size.x * 0.5f + size.y * 0.55f, 2}, Vec2(size.y * 0.5f)), "UI/Wheel",
            White);
    // The sums keep icon and words apart at any size. For 400 by 100 the icon is 50 wide around x
    // = -145 and ends at -120, while the label is 290 wide around x = 30 and starts at -115.
    Label(Box(scene, "Label", free, {size.y * 0.3f, 2}, {size.x - size.y * 1.1f, size.y * 0.8f}), "FREE SPIN",
          size.y * 0.4f, White)
        ->wrap = false;
    offer->stateEnable = Group(free);
    Seal(scene, free);
    Engine::GameObject* locked = Box(scene, "Locked", offer->gameObject, {0, 0}, size);
    Picture(Box(scene, "Icon", locked, {-size.x * 0.5f + size.y * 0.55f, 2}, Vec2(size.y * 0.5f)), "UI/Wheel",
            {1, 1, 1, 0.4f});
    // The longer words get smaller type, 0.3 of the height instead of 0.4, because wrapping is off
    // and they must fit on one line.
    Label(Box(scene, "Label", locked, {size.y * 0.3f, 2}, {size.x - size.y * 1.1f, size.y * 0.8f}),
          "SPUN! SOON AGAIN", size.y * 0.3f, Dim)
        ->wrap = false;
    offer->stateDisable = Group(locked);
    Seal(scene, locked);
    Seal(scene, offer->gameObject);
    return offer;
}

// Returns without building if the library, the controller, its wheel or its elements are absent.
// Each call makes a new holder and pool, and the controller keeps the latest.
void BuildSparkles(Engine::Scene& scene, Files::App::GameController* controller) {
    Library* lib = Engine::Runtime::Current().Find<Library>();
    Files::App::Screens::ScreenWheel* wheel = controller ? controller->screens.wheel : nullptr;
    if (!lib || !wheel || !controller->elements) return;
    // Beside the wheel rather than in it: the sparkles move onto the disc as they are drawn.
    Engine::GameObject* holder = Box(scene, "Sparkles", wheel->gameObject->Parent(), {0, 0}, {0, 0});
    Engine::GameObject* reference = scene.Instantiate(SparklePrefab(*lib), holder);
    // This copy is just the pool's pattern; switched off, it does not show up as a stray sparkle.
    reference->SetActive(false);
    auto* pool = holder->AddComponent<Files::Pool>();
    pool->reference = reference;
    // Handed over last, so whoever finds the pool through the controller also finds its reference
    // set.
    controller->elements->wheelParticle = pool;
}
}  // namespace Content::Screens
