// The progression displays as they appear on screen: two banners that drop in during a run,
// the mission card with its bar, and the reward popup that showers gems when a mission is done.
#include "content/displays/Displays.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "content/Art.h"
#include "content/Library.h"
#include "content/ui/UiKit.h"
#include "content/ui/Widgets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/Pool.h"
#include "framework/entities/Button.h"
#include "framework/entities/Text.h"
#include "game/AdWrapper.h"
#include "game/AnalyticsTracker.h"
#include "game/GameController.h"
#include "game/progress/ControllerNotifications.h"
#include "game/progress/DisplayMissions.h"
#include "game/progress/DisplayMissionsProgress.h"
#include "game/progress/PushNotification.h"
#include "game/rewards/CurrencyMission.h"
#include "game/world/ComponentElements.h"

namespace Content::Displays {
namespace {
using namespace Content::Ui;
using Engine::Color;
using Engine::GameObject;
using Engine::Vec2;
using Files::App::GameController;

// A banner's colour is used twice, for its face and for the icon on its white badge, so it must
// stand out against white.
const Color kScoreBanner{1.0f, 0.56f, 0.16f, 0.96f};
const Color kMissionBanner{0.13f, 0.72f, 0.46f, 0.96f};
const Color kColorBanner{0.45f, 0.36f, 0.95f, 0.96f};
const Color kSkip{0.86f, 0.24f, 0.3f, 1.0f};
const Color kBarBack{0.03f, 0.05f, 0.12f, 0.7f};

Engine::AudioSource* Sound(GameObject* o, const char* clip, float volume) {
    auto* source = o->AddComponent<Engine::AudioSource>();
    // Sounds are rendered once by the game's art; a scene built without them stays silent.
    if (Engine::Resources* resources = Engine::Resources::Current())
        source->clip = resources->Get<Engine::AudioClip>(std::string("Sounds/") + clip);
    source->volume = volume;
    return source;
}

// A button of the kit's look with a caption; the whole button fades through its canvas group.
Files::Entities::Button* CaptionButton(Engine::Scene& scene, const std::string& name, GameObject* parent,
                                       Vec2 position, Vec2 size, const std::string& caption, Color color,
                                       std::function<void()> click) {
    Ui::ButtonLook look;
    look.color = color;
    look.label = caption;
    return Ui::MakeButton(scene, name, parent, position, size, look, std::move(click));
}

Files::App::Popups::PushNotification* Banner(Engine::Scene& scene, GameObject* parent,
                                             const std::string& name, Color color, const std::string& icon,
                                             const std::string& title, const std::string& line,
                                             GameController* controller) {
    // Hangs from the top edge by its lower edge: at (0, 100) it waits just out of sight.
    GameObject* o = Box(scene, name, parent, Vec2(0, 100), Vec2(860, 150));
    RectOf(o)->SetAnchors(Vec2(0.5f, 1), Vec2(0.5f, 1));
    RectOf(o)->SetPivot(Vec2(0.5f, 0));
    Picture(Box(scene, "Shadow", o, Vec2(0, -8), Vec2(900, 190)), "UI/Shadow", Color(0, 0, 0, 0.45f));
    Picture(Fill(scene, "Face", o), "UI/Panel", color);
    GameObject* badge = Box(scene, "Badge", o, Vec2(-340, 0), Vec2(112));
    Picture(badge, "UI/Circle", Color(1, 1, 1, 0.95f));
    Picture(Box(scene, "Icon", badge, Vec2(0), Vec2(76)), icon, color);
    Label(Box(scene, "Title", o, Vec2(60, 22), Vec2(680, 74)), title, 56, Color::White());
    Label(Box(scene, "Line", o, Vec2(60, -40), Vec2(680, 46)), line, 32, Color(1, 1, 1, 0.9f));
    auto* banner = o->AddComponent<Files::App::Popups::PushNotification>();
    banner->controller = controller;
    Seal(scene, o);
    return banner;
}

// The gem of the reward shower: what the elements' `currency` pool clones.
Engine::Prefab& RewardGem(Library& lib) {
    return lib.AddPrefab("RewardGem", [](Engine::Scene& scene) {
        GameObject* o = scene.CreateObject<Engine::RectTransform>("RewardGem");
        RectOf(o)->SetSizeDelta(Vec2(72));
        Picture(o, "UI/Gem", Color::White());
        o->AddComponent<Files::CompnentNode>();
        Seal(scene, o);
        return o;
    });
}
}  // namespace

Files::App::ControllerNotifications* BuildNotifications(Engine::Scene& scene, GameObject* canvas,
                                                        GameController* controller) {
    EnsureKit();
    GameObject* o = Fill(scene, "Notifications", canvas);
    auto* notifications = o->AddComponent<Files::App::ControllerNotifications>();
    notifications->controller = controller;
    notifications->autocreate = true;
    notifications->score = Banner(scene, o, "Score", kScoreBanner, "UI/Star", "NEW BEST SCORE!",
                                  "EVERY METRE NOW IS A RECORD", controller);
    notifications->color =
        Banner(scene, o, "Color", kColorBanner, "UI/Dot", "NEW COLOURS!", "THE SKY HAS TURNED", controller);
    notifications->mission = Banner(scene, o, "Mission", kMissionBanner, "UI/Check", "MISSION COMPLETE!",
                                    "YOUR REWARD WAITS", controller);
    Seal(scene, o);
    if (controller) controller->controllers.notifications = notifications;
    return notifications;
}

Files::App::Misc::DisplayMissions* BuildMissionPanel(Engine::Scene& scene, GameObject* parent,
                                                     GameController* controller) {
    EnsureKit();
    // The panel's own box is only the skip button's room; the card keeps its size inside it.
    GameObject* o = Box(scene, "Missions", parent, Vec2(0), Vec2(200, 0));
    o->AddComponent<Engine::CanvasGroup>();
    auto* panel = o->AddComponent<Files::App::Misc::DisplayMissions>();
    panel->controller = controller;

    // First, so that the card covers it while the room is closed. It hangs on the room's upper
    // edge: as the room opens it rises out from behind the card into the space the finish
    // screen's buttons leave when they move up.
    Files::Entities::Button* skip = CaptionButton(scene, "Skip", o, Vec2(0, 50), Vec2(440, 100),
                                                  "SKIP MISSION", kSkip, [panel] { panel->OnSkip(); });
    RectOf(skip->gameObject)->SetAnchors(Vec2(0.5f, 1), Vec2(0.5f, 1));
    RectOf(skip->gameObject)->SetPivot(Vec2(0.5f, 0));
    skip->gameObject->SetActive(false);
    panel->buttons.skip = skip;

    GameObject* card = Box(scene, "Card", o, Vec2(0), Vec2(860, 300));
    Picture(Box(scene, "Shadow", card, Vec2(0, -10), Vec2(900, 340)), "UI/Shadow", Color(0, 0, 0, 0.4f));
    Picture(Fill(scene, "Face", card), "UI/Panel", Art::Palette::Panel);
    panel->texts.title = TemplateText(scene, "Title", card, Vec2(0, 96), Vec2(780, 70), "MISSION ^1", 52,
                                      Art::Palette::Accent, true);
    panel->texts.description =
        TemplateText(scene, "Description", card, Vec2(0, 18), Vec2(800, 76), "", 44, Color::White(), true);

    GameObject* bar =
        Box(scene, "Progress", card, Vec2(0, -84), Vec2(Ui::kMissionBarWidth, Ui::kMissionBarHeight + 14));
    auto* progress = bar->AddComponent<Files::App::Misc::DisplayMissionsProgress>();
    progress->controller = controller;
    GameObject* back = Fill(scene, "Background", bar);
    Picture(back, "UI/Pill", kBarBack);
    progress->background = back->AddComponent<Files::CompnentNode>();
    progress->background->autocreate = true;
    GameObject* fill =
        Box(scene, "Foreground", bar, Vec2(0), Vec2(Ui::kMissionBarWidth - 14, Ui::kMissionBarHeight));
    Engine::UiImage* image = Picture(fill, "UI/MissionBar", Art::Palette::Accent);
    image->type = Engine::UiImage::Type::Filled;
    image->fillMethod = Engine::UiImage::FillMethod::Horizontal;
    image->SetFillAmount(0);
    progress->foreground = fill->AddComponent<Files::CompnentNode>();
    progress->foreground->autocreate = true;
    progress->text =
        TemplateText(scene, "Counter", bar, Vec2(0, 2), Vec2(700, 56), "^1 / ^2", 36, Color::White(), true);
    Seal(scene, bar);
    panel->progress = progress;
    Seal(scene, o);
    return panel;
}

Files::App::Popups::CurrencyMission* BuildMissionReward(Engine::Scene& scene, GameObject* canvas,
                                                        GameController* controller) {
    EnsureKit();
    GameObject* o = Fill(scene, "MissionReward", canvas);
    auto* popup = o->AddComponent<Files::App::Popups::CurrencyMission>();
    popup->controller = controller;

    // Full screen and a raycast target: nothing of the game beneath takes a touch.
    GameObject* background = Fill(scene, "Background", o);
    Picture(background, "", Color::White())->raycastTarget = true;
    popup->background = background->AddComponent<Files::CompnentNode>();

    GameObject* rays = Box(scene, "Rays", o, Vec2(0, 580), Vec2(760));
    Picture(rays, "UI/Rays", Color(1.0f, 0.86f, 0.5f, 1));
    popup->decoration1 = rays->AddComponent<Files::CompnentNode>();
    // The present's picture is set at its native 128 pixels; the holder draws it larger.
    GameObject* holder = Box(scene, "PresentHolder", o, Vec2(0, 580), Vec2(128));
    holder->GetTransform()->SetLocalScale(Engine::Vec3(2.6f, 2.6f, 1));
    GameObject* present = Box(scene, "Present", holder, Vec2(0), Vec2(128));
    Picture(present, "present.1", Color::White());
    popup->decoration2 = present->AddComponent<Files::CompnentNode>();

    popup->mission = BuildMissionPanel(scene, o, controller);

    GameObject* badge = Box(scene, "Reward", o, Vec2(0, 40), Vec2(640, 230));
    badge->AddComponent<Engine::CanvasGroup>();
    Picture(Fill(scene, "Face", badge), "UI/Panel", Color(0.05f, 0.07f, 0.16f, 0.9f));
    Label(Box(scene, "Caption", badge, Vec2(0, 66), Vec2(560, 60)), "MISSION REWARD", 42,
          Color(1, 1, 1, 0.9f));
    Picture(Box(scene, "Icon", badge, Vec2(-130, -30), Vec2(120)), "UI/Gem", Color::White());
    popup->text = TemplateText(scene, "Amount", badge, Vec2(60, -30), Vec2(340, 120), "+^1", 96,
                               Art::Palette::Gem, true);
    Seal(scene, badge);
    popup->currency = badge->AddComponent<Files::CompnentNode>();

    // Its holder is switched on only once the button has faded in.
    GameObject* closeHolder = Fill(scene, "CloseHolder", o);
    Files::Entities::Button* close =
        CaptionButton(scene, "Close", closeHolder, Vec2(0, 300), Vec2(540, 150), "COLLECT",
                      Art::Palette::Accent, [popup] { popup->OnClose(); });
    closeHolder->SetActive(false);
    popup->buttons.close = close;
    popup->audio.action = Sound(o, "streak", 0.9f);

    // The shower's gems are cloned beside their template, then moved onto the background.
    Engine::Runtime& runtime = Engine::Runtime::Current();
    Library* lib = runtime.Find<Library>();
    if (lib && controller && controller->elements) {
        GameObject* pool = Box(scene, "RewardGems", o, Vec2(0), Vec2(0));
        GameObject* reference = scene.Instantiate(RewardGem(*lib), pool);
        reference->SetActive(false);
        auto* gems = pool->AddComponent<Files::Pool>();
        gems->reference = reference;
        controller->elements->currency = gems;
    }
    Seal(scene, o);
    if (controller) controller->popups.currency.mission = popup;
    return popup;
}

Files::App::AdWrapper* BuildServices(Engine::Scene& scene, GameController* controller) {
    GameObject* o = scene.CreateObject("Services");
    auto* tracker = o->AddComponent<Files::App::AnalyticsTracker>();
    tracker->controller = controller;
    // The wrapper outlives the scene (it keeps the ads service's reports); the tracker, which
    // reaches this scene's controller, does not: they stand on separate objects.
    return scene.CreateObject("Ads")->AddComponent<Files::App::AdWrapper>();
}
}  // namespace Content::Displays
