// The store screen's layout: the title with the close button and the video offer at the top,
// the two tabs, and under them a clipped, scrolling grid per tab whose tiles and headings come
// from two pools. Tiles are 200 x 260 on the screen's 220 x 280 grid.
#include <memory>
#include <string>

#include "content/Art.h"
#include "content/screens/StoreLayouts.h"
#include "content/ui/BackKey.h"
#include "content/ui/StoreArt.h"
#include "content/ui/Widgets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/Pool.h"
#include "framework/entities/Button.h"
#include "framework/entities/Text.h"
#include "game/GameController.h"
#include "game/store/DisplayStoreElement.h"
#include "game/store/DisplayStoreElementState.h"
#include "game/store/DisplayStoreSeparator.h"
#include "game/store/ScreenStore.h"

namespace Content::Screens {
namespace {
using Engine::Color;
using Engine::GameObject;
using Engine::Vec2;
using namespace Content::Ui;
using Files::App::GameController;
using Files::App::Misc::DisplayStoreElement;
using Files::App::Misc::DisplayStoreElementState;
using Files::App::Misc::DisplayStoreSeparator;
using Files::App::Screens::ScreenStore;

constexpr Vec2 kTileSize{200, 260};
constexpr Vec2 kViewport{1000, 1220};
constexpr float kViewportY = -290;
// Where the first row of a tab sits in its viewport before any scroll. The tab opens scrolled
// to its selected item, at least 60 for an item of the second row, and the scroll may not leave
// a gap over the first row: so the first row starts 80 low and always ends 20 under the top.
constexpr float kFirstRow = kViewport.y * 0.5f - 210;
constexpr Color kLocked{0.05f, 0.06f, 0.12f, 0.9f};
constexpr Color kPill{0.02f, 0.03f, 0.08f, 0.85f};
constexpr Color kNew{0.95f, 0.18f, 0.22f, 1};

// The templates of the store's pools live as long as the store does.
struct Templates : Engine::Behaviour {
    Engine::Prefab tile;
    Engine::Prefab heading;
};

Engine::RectTransform* RectOf(GameObject* o) {
    return static_cast<Engine::RectTransform*>(o->GetTransform());
}

Engine::AudioSource* Sound(GameObject* holder, const std::string& path, float volume) {
    auto* source = holder->AddComponent<Engine::AudioSource>();
    if (Engine::Resources* res = Engine::Resources::Current())
        source->clip = res->Get<Engine::AudioClip>(path);
    source->volume = volume;
    return source;
}

// A text that shows as soon as its badge does.
Files::Entities::Text* Caption(Engine::Scene& scene, const std::string& name, GameObject* parent, Vec2 at,
                               Vec2 size, const std::string& pattern, float font, Color color = White,
                               Engine::Text::Alignment align = Engine::Text::Alignment::MiddleCenter) {
    Files::Entities::Text* text = TextNode(scene, name, parent, at, size, pattern, font, color);
    text->autocreate = true;
    if (auto* label = text->gameObject->GetComponent<Engine::Text>()) {
        label->alignment = align;
        label->wrap = false;
        label->shadow = true;
    }
    return text;
}

DisplayStoreElementState* Badge(Engine::Scene& scene, const std::string& name, GameObject* parent, Vec2 at,
                                Vec2 size, GameController* controller) {
    GameObject* o = Box(scene, name, parent, at, size);
    o->AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
    auto* badge = o->AddComponent<DisplayStoreElementState>();
    badge->controller = controller;
    return badge;
}

// A locked item's badge: a lock over a pill with the way to get it and its number.
DisplayStoreElementState* LockBadge(Engine::Scene& scene, const std::string& name, GameObject* tile,
                                    const std::string& icon, Color iconColor, const std::string& pattern,
                                    GameController* controller) {
    DisplayStoreElementState* badge = Badge(scene, name, tile, {0, -100}, {180, 60}, controller);
    GameObject* o = badge->gameObject;
    Picture(Box(scene, "Lock", o, {0, 122}, {76, 76}), "UI/Lock", {1, 1, 1, 0.55f});
    Picture(Fill(scene, "Pill", o), "UI/Pill", kPill);
    Picture(Box(scene, "Icon", o, {-56, 0}, {44, 44}), icon, iconColor);
    badge->text = Caption(scene, "Value", o, {20, 0}, {116, 56}, pattern, 40);
    Seal(scene, o);
    return badge;
}

DisplayStoreElementState* SocialBadge(Engine::Scene& scene, const std::string& name, GameObject* tile,
                                      const std::string& icon, Color color, GameController* controller) {
    DisplayStoreElementState* badge = Badge(scene, name, tile, {0, -100}, {180, 60}, controller);
    GameObject* o = badge->gameObject;
    Picture(Box(scene, "Network", o, {0, 122}, {110, 110}), icon, color);
    Picture(Fill(scene, "Pill", o), "UI/Pill", kPill);
    Label(Fill(scene, "Free", o), "FREE", 38, White)->shadow = true;
    Seal(scene, o);
    return badge;
}

// Balls keep facing the player as they turn (a flat disc turned about y would only squash);
// plates show their tilt.
Files::CompnentNode* PictureNode(Engine::Scene& scene, const std::string& name, GameObject* tile, Vec2 size,
                                 bool round) {
    GameObject* o = Box(scene, name, tile, {0, 22}, size);
    Picture(o, "", White)->faceCanvas = round;
    return o->AddComponent<Files::CompnentNode>();
}

GameObject* BuildTile(Engine::Scene& scene, GameController* controller) {
    GameObject* root = scene.CreateObject<Engine::RectTransform>("Tile");
    RectOf(root)->SetSizeDelta(kTileSize);
    // The whole tile takes the tap.
    Picture(root, "", {1, 1, 1, 0}, true);
    auto* tile = root->AddComponent<DisplayStoreElement>();
    tile->controller = controller;
    tile->buttonScale.onPointerDown = {0.94, 0.06};
    tile->buttonScale.onPointerUp = {1.0, 0.12};
    tile->buttonAudio.onPointerClick = ClickSound(scene);
    tile->audio.error = Sound(root, "Sounds/error", 0.7f);
    tile->audio.cancel = Sound(root, "Sounds/cancel", 0.6f);
    tile->audio.selected = Sound(root, "Sounds/select", 0.7f);

    DisplayStoreElement::States& s = tile->states;
    s.normal = Badge(scene, "Normal", root, {0, 0}, kTileSize, controller);
    Picture(Fill(scene, "Face", s.normal->gameObject), "UI/Panel", kLocked);
    Seal(scene, s.normal->gameObject);
    s.select = Badge(scene, "Select", root, {0, 0}, kTileSize, controller);
    Picture(Fill(scene, "Face", s.select->gameObject), "UI/Panel", {0.93f, 0.33f, 0.58f, 0.95f});
    Picture(Box(scene, "Tick", s.select->gameObject, {66, 98}, {54, 54}), "UI/Check", White);
    Seal(scene, s.select->gameObject);

    tile->elements.ball = PictureNode(scene, "Ball", root, {150, 150}, true);
    tile->elements.plate = PictureNode(scene, "Plate", root, {150, 150}, false);
    tile->elements.random = PictureNode(scene, "Random", root, {150, 150}, true);

    s.random = Badge(scene, "RandomBadge", root, {0, -100}, {180, 56}, controller);
    Picture(Fill(scene, "Pill", s.random->gameObject), "UI/Pill", Art::Palette::Accent);
    Label(Fill(scene, "Text", s.random->gameObject), "RANDOM", 34, White)->shadow = true;
    Seal(scene, s.random->gameObject);

    s.currency = LockBadge(scene, "Currency", root, "UI/Gem", White, "^1", controller);
    s.flag = LockBadge(scene, "Flag", root, "UI/Flag", Art::Palette::Accent, "^1", controller);
    s.video = LockBadge(scene, "VideoBadge", root, "UI/Video", Go, "x^1", controller);
    s.mission = LockBadge(scene, "Mission", root, "UI/Target", Art::Palette::Heart, "^1", controller);
    s.facebook = SocialBadge(scene, "Facebook", root, "UI/Facebook", {0.27f, 0.45f, 0.85f, 1}, controller);
    s.instagram = SocialBadge(scene, "Instagram", root, "UI/Instagram", {0.89f, 0.33f, 0.55f, 1}, controller);
    s.twitter = SocialBadge(scene, "Twitter", root, "UI/Twitter", {0.35f, 0.7f, 0.95f, 1}, controller);
    s.youtube = SocialBadge(scene, "Youtube", root, "UI/Youtube", {0.95f, 0.2f, 0.2f, 1}, controller);

    // Inside the tile's top edge, clear of the lock and of the badge on the tile above.
    s.update = Badge(scene, "Update", root, {0, 96}, {112, 40}, controller);
    Picture(Fill(scene, "Ribbon", s.update->gameObject), "UI/Ribbon", kNew);
    Label(Fill(scene, "Text", s.update->gameObject), "NEW", 28, White);
    Seal(scene, s.update->gameObject);
    Seal(scene, root);
    return root;
}

GameObject* BuildHeading(Engine::Scene& scene, GameController* controller) {
    GameObject* root = scene.CreateObject<Engine::RectTransform>("Heading");
    RectOf(root)->SetSizeDelta({960, 90});
    auto* heading = root->AddComponent<DisplayStoreSeparator>();
    heading->controller = controller;
    Picture(Box(scene, "Line", root, {0, -40}, {960, 4}), "", {1, 1, 1, 0.25f});
    heading->texts.name = Caption(scene, "Name", root, {-140, 0}, {680, 80}, "", 50, White,
                                  Engine::Text::Alignment::MiddleLeft);
    heading->texts.count = Caption(scene, "Count", root, {370, 0}, {220, 80}, "^1 / ^2", 46,
                                   Art::Palette::Gem, Engine::Text::Alignment::MiddleRight);
    Seal(scene, root);
    return root;
}

Files::Pool* MakePool(Engine::Scene& scene, GameObject* parent, const std::string& name,
                      const Engine::Prefab& prefab) {
    GameObject* holder = scene.CreateObject<Engine::RectTransform>(name, parent);
    // Built without waking: the store's references are not all in place yet, and the first
    // wake-up of the scene is when the catalogue loads and asks for the grid.
    GameObject* reference = scene.Build(prefab, holder);
    reference->SetActive(false);
    auto* pool = holder->AddComponent<Files::Pool>();
    pool->reference = reference;
    return pool;
}

// A tab's viewport: it clips and scrolls its content, whose rows start at `top`.
Files::CompnentNode* Section(Engine::Scene& scene, const std::string& name, GameObject* parent, float top,
                             Files::CompnentNode*& content) {
    GameObject* view = Box(scene, name, parent, {0, kViewportY}, kViewport);
    // Gaps between the tiles take drags too.
    Picture(view, "", {1, 1, 1, 0}, true);
    view->AddComponent<Engine::RectClip>();
    auto* scroll = view->AddComponent<Engine::ScrollView>();
    scroll->padding = 20;
    GameObject* shift = Box(scene, "Shift", view, {0, kFirstRow - top}, {10, 10});
    GameObject* grid = Box(scene, "Content", shift, {0, 0}, {kViewport.x, 10});
    scroll->content = RectOf(grid);
    content = grid->AddComponent<Files::CompnentNode>();
    content->autocreate = true;
    auto* node = view->AddComponent<Files::CompnentNode>();
    Seal(scene, view);
    return node;
}

Files::Entities::Button* MakeTab(Engine::Scene& scene, const std::string& name, GameObject* parent, float x,
                                 const std::string& icon, const std::string& label,
                                 std::function<void()> click) {
    ButtonLook look = Look(icon, label, {1, 1, 1, 0}, 50);
    look.face = "UI/Pill";
    look.shadow = false;
    Files::Entities::Button* tab =
        MakeButton(scene, name, parent, {x, 110}, {470, 112}, look, std::move(click));
    // The tab's own colour is the face the screen tints; the kit's face stays clear on top.
    Engine::UiImage* face = Picture(tab->gameObject, "", {0.49f, 0.49f, 0.49f, 1});
    if (Engine::Resources* res = Engine::Resources::Current())
        face->texture = res->Get<Engine::Texture>("UI/Tab");
    return tab;
}
}  // namespace

ScreenStore* BuildStore(Engine::Scene& scene, GameObject* canvas, GameController* controller) {
    EnsureKit();
    EnsureStoreArt();
    GameObject* root = Fill(scene, "Store", canvas);
    auto* store = root->AddComponent<ScreenStore>();
    store->controller = controller;
    auto* templates = root->AddComponent<Templates>();
    templates->tile = {"StoreTile", [controller](Engine::Scene& s) { return BuildTile(s, controller); }};
    templates->heading = {"StoreHeading",
                          [controller](Engine::Scene& s) { return BuildHeading(s, controller); }};

    // The backdrop keeps every press from the screens under the store.
    GameObject* backdrop = Fill(scene, "Backdrop", root);
    Picture(backdrop, "", {0.08f, 0.09f, 0.18f, 1}, true);
    Picture(Fill(scene, "Vignette", backdrop), "UI/Vignette", {0.45f, 0.5f, 0.9f, 0.8f});
    store->background = backdrop->AddComponent<Files::CompnentNode>();

    GameObject* header = Box(scene, "Header", root, {0, 280}, {1080, 10});
    store->decoration1 = header->AddComponent<Files::CompnentNode>();
    store->buttons.section1 =
        MakeTab(scene, "Balls", header, -245, "", "BALLS", [store] { store->OnSection1(); });
    store->buttons.section2 =
        MakeTab(scene, "Plates", header, 245, "", "PLATES", [store] { store->OnSection2(); });
    Seal(scene, header);

    GameObject* body = Box(scene, "Body", root, {0, 0}, {1080, 10});
    store->decoration2 = body->AddComponent<Files::CompnentNode>();
    Picture(Box(scene, "Frame", body, {0, kViewportY}, kViewport + Vec2(40, 30)), "UI/Panel", PanelGlass);
    store->section1 = Section(scene, "Section1", body, ScreenStore::BallsTop, store->sectionContent1);
    store->section2 = Section(scene, "Section2", body, ScreenStore::PlatesTop, store->sectionContent2);
    Seal(scene, body);

    store->texts.title =
        TextNode(scene, "Title", root, {0, 90}, {640, 150}, "STORE", 110, White, Anchor::Top);
    store->buttons.close = MakeButton(
        scene, "Close", root, {110, 90}, {140, 140}, Look("UI/Close", "", Ink), [store] { store->OnClose(); },
        Anchor::Top);
    // The close button sits in the top left corner; the back key presses it too.
    RectOf(store->buttons.close->gameObject)->SetAnchors({0, 1}, {0, 1});
    store->buttons.close->gameObject->AddComponent<BackKey>();
    store->buttons.video = MakeButton(
        scene, "Video", root, {0, -330}, {560, 120}, Look("UI/Video", "+100 GEMS", Go, 52),
        [store] { store->OnVideo(); }, Anchor::Top);
    Dormant({store->buttons.close, store->buttons.video});

    GameObject* pools = Box(scene, "Pools", root, {0, 0}, {10, 10});
    store->elements = MakePool(scene, pools, "Tiles", templates->tile);
    store->separators = MakePool(scene, pools, "Headings", templates->heading);
    Seal(scene, root);
    if (controller) controller->screens.store = store;
    return store;
}
}  // namespace Content::Screens
