// The settings screen's layout: a header band with the title and the close button, the three
// social buttons, a panel of labelled switches (sound, music, vibration, reduce flashes) and
// the purchase restore under it. A dark backdrop under everything takes every press.
#include <string>

#include "content/Art.h"
#include "content/screens/Layouts.h"
#include "content/ui/SettingsArt.h"
#include "content/ui/Widgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/entities/Button.h"
#include "framework/entities/Text.h"
#include "game/GameController.h"
#include "game/screens/More.h"
#include "game/screens/Social.h"
#include "game/screens/Switch.h"
#include "game/world/CompnentEnvironment.h"

namespace Content::Screens {
namespace {
using Engine::Vec2;
using namespace Content::Ui;
using Files::App::GameController;
using Files::App::Misc::Buttons::Social;
using Files::App::Misc::Buttons::Switch;

// The pages the social buttons open; settings of this build, never shown as text.
constexpr const char* kFacebookPage = "https://www.facebook.com/skyrollgame";
constexpr const char* kTwitterPage = "https://twitter.com/skyrollgame";
constexpr const char* kInstagramPage = "https://www.instagram.com/skyrollgame";

constexpr float kRowWidth = 820;
constexpr float kRowHeight = 150;

// A track with a sliding knob and its two labels; the switch colours the track.
Switch* MakeSwitch(Engine::Scene& scene, const std::string& name, Engine::GameObject* parent, Vec2 at) {
    // Drawn at the track sprite's own size, which the button's sprite feedback restores.
    Engine::GameObject* o = Box(scene, name, parent, at, {kTrackWidth, kTrackHeight});
    Picture(o, "UI/SwitchTrack", Switch::kDisabledColor, true);
    auto* toggle = o->AddComponent<Switch>();
    toggle->text1 = TextNode(scene, "On", o, {-42, 0}, {110, 80}, "ON", 38, White);
    toggle->text2 = TextNode(scene, "Off", o, {42, 0}, {110, 80}, "OFF", 38, White);
    Engine::GameObject* knob = Box(scene, "Knob", o, {Switch::kDisabledX, 0}, {84, 84});
    Picture(knob, "UI/Knob", White);
    toggle->element = knob->AddComponent<Files::CompnentNode>();
    toggle->element->autocreate = true;
    toggle->buttonScale.onPointerDown = {0.94, 0.06};
    toggle->buttonScale.onPointerUp = {1.0, 0.1};
    toggle->buttonAudio.onPointerClick = ClickSound(scene);
    Seal(scene, o);
    return toggle;
}

// One labelled row of the panel: icon, label, switch.
Switch* Row(Engine::Scene& scene, const std::string& name, Engine::GameObject* panel, float y,
            const std::string& icon, const std::string& label, Files::Entities::Text** text) {
    Engine::GameObject* row = Box(scene, name, panel, {0, y}, {kRowWidth, kRowHeight});
    Picture(Box(scene, "Icon", row, {-340, 0}, {84, 84}), icon, White);
    *text = TextNode(scene, "Label", row, {-90, 0}, {400, 90}, label, 52, White);
    (*text)->autocreate = true;
    if (Engine::Text* shown = (*text)->gameObject->GetComponent<Engine::Text>())
        shown->alignment = Engine::Text::Alignment::MiddleLeft;
    return MakeSwitch(scene, "Switch", row, {290, 0});
}

Social* MakeSocial(Engine::Scene& scene, const std::string& name, Engine::GameObject* parent,
                   const std::string& icon, const char* key, const char* page, GameController* controller) {
    Engine::GameObject* o = Box(scene, name, parent, {0, 270}, {120, 120});
    // The button is the object's node; the group only carries its fade.
    o->AddComponent<Engine::CanvasGroup>();
    Picture(Fill(scene, "Face", o), "UI/Dot", {1, 1, 1, 0}, true);
    Picture(Box(scene, "Icon", o, {0, 0}, {112, 112}), icon, White);
    // The badge sits in a holder above the corner: it drops 100 into place from (0, 35).
    Engine::GameObject* holder = Box(scene, "BadgeHolder", o, {40, 100}, {10, 10});
    Engine::GameObject* badge = Box(scene, "Badge", holder, {0, 35}, {72, 40});
    Picture(badge, "UI/Pill", {0.95f, 0.2f, 0.25f, 1}, false);
    Label(Box(scene, "Text", badge, {0, 1}, {68, 36}), "NEW", 23, White);
    auto* social = o->AddComponent<Social>();
    social->controller = controller;
    social->index = key;
    social->link = page;
    social->background = Group(badge);
    Seal(scene, badge);
    social->buttonScale.onPointerDown = {0.9, 0.06};
    social->buttonScale.onPointerUp = {1.0, 0.12};
    social->buttonAudio.onPointerClick = ClickSound(scene);
    Seal(scene, o);
    return social;
}
}  // namespace

Files::App::Screens::More* BuildMore(Engine::Scene& scene, Engine::GameObject* canvas,
                                     GameController* controller) {
    EnsureKit();
    if (Engine::Resources* resources = Engine::Resources::Current()) RegisterSettingsArt(*resources);
    Engine::GameObject* root = Fill(scene, "More", canvas);
    auto* more = root->AddComponent<Files::App::Screens::More>();
    more->controller = controller;

    Engine::GameObject* backdrop = Fill(scene, "Backdrop", root);
    // Opaque: over the pause popup its buttons must not show through.
    Picture(backdrop, "", {0.03f, 0.05f, 0.12f, 1.0f}, true);
    more->background = Group(backdrop);
    Seal(scene, backdrop);

    // The header band drops from above the screen to hang under its top edge.
    Engine::GameObject* band = Box(scene, "Header", root, {0, 90}, {1080, 700}, Anchor::Top);
    Picture(band, "UI/Panel", {0.10f, 0.13f, 0.26f, 0.96f});
    more->decoration1 = Group(band);
    Seal(scene, band);
    more->texts.title = TextNode(scene, "Title", root, {0, 90}, {700, 150}, "SETTINGS", 110,
                                 Art::Palette::Accent, Anchor::Top);
    // The close button's own box stands at the right; its numbers are the title's, moved over.
    Engine::GameObject* corner = Box(scene, "Corner", root, {310, 0}, {10, 10}, Anchor::Top);
    more->buttons.close = MakeButton(scene, "Close", corner, {110, 90}, {130, 130}, Look("UI/Close", "", Ink),
                                     [more] { more->OnClose(); });

    // The buttons keep their places 150 apart, and the row is drawn half as large again so that
    // they stand clear of each other on this canvas.
    Engine::GameObject* socials = Box(scene, "Socials", root, {0, -105}, {720, 10});
    socials->GetTransform()->SetLocalScale(Engine::Vec3(1.5f, 1.5f, 1));
    more->buttons.facebook =
        MakeSocial(scene, "Facebook", socials, "UI/Facebook", "social.facebook", kFacebookPage, controller);
    more->buttons.twitter =
        MakeSocial(scene, "Twitter", socials, "UI/Twitter", "social.twitter", kTwitterPage, controller);
    more->buttons.instagram = MakeSocial(scene, "Instagram", socials, "UI/Instagram", "social.instagram",
                                         kInstagramPage, controller);
    more->buttons.facebook->pointerClick.Subscribe([more] { more->OnFacebook(); });
    more->buttons.twitter->pointerClick.Subscribe([more] { more->OnTwitter(); });
    more->buttons.instagram->pointerClick.Subscribe([more] { more->OnInstagram(); });
    for (Files::Entities::Button* button :
         {more->buttons.facebook, more->buttons.twitter, more->buttons.instagram})
        if (auto* social = dynamic_cast<Social*>(button))
            social->paid.Subscribe([more] { more->UpdateFollow(); });
    more->texts.follow = TextNode(scene, "Follow", root, {0, 250}, {800, 70},
                                  Files::App::Screens::More::kFollowReward, 40, Dim);
    more->texts.follow->autocreate = true;

    Engine::GameObject* panel = Box(scene, "Panel", root, {0, -250}, {900, 680});
    Picture(panel, "UI/Panel", PanelGlass);
    more->decoration2 = Group(panel);
    more->decoration2->autocreate = true;
    more->buttons.sound = Row(scene, "Sound", panel, 240, "UI/Sound", "SOUND", &more->texts.sound);
    more->buttons.music = Row(scene, "Music", panel, 80, "UI/Music", "MUSIC", &more->texts.music);
    more->buttons.vibration =
        Row(scene, "Vibration", panel, -80, "UI/Vibration", "VIBRATION", &more->texts.vibration);
    more->buttons.flashes =
        Row(scene, "Flashes", panel, -240, "UI/Flash", "REDUCE FLASHES", &more->texts.flashes);
    more->buttons.sound->pointerClick.Subscribe([more] { more->OnSound(); });
    more->buttons.music->pointerClick.Subscribe([more] { more->OnMusic(); });
    more->buttons.vibration->pointerClick.Subscribe([more] { more->OnVibration(); });
    more->buttons.flashes->pointerClick.Subscribe([more] { more->OnFlashes(); });
    Seal(scene, panel);

    // This build has no store to buy from and no ad services to look into: restore asks the
    // purchases service, and the other two buttons stay hidden.
    more->buttons.restore =
        MakeButton(scene, "Restore", root, {0, -700}, {560, 130},
                   Look("UI/Restart", "RESTORE PURCHASES", Ink, 44), [more] { more->OnRestore(); });
    more->buttons.ad = MakeButton(scene, "RemoveAds", root, {0, -840}, {560, 120},
                                  Look("UI/Video", "REMOVE ADS", Ink), [more] { more->OnMediations(); });
    more->buttons.services =
        MakeButton(scene, "Services", root, {0, -840}, {560, 120}, Look("UI/Settings", "SERVICES", Ink),
                   [more] { more->OnMediations(); });
    Dormant({more->buttons.ad, more->buttons.services, more->buttons.facebook, more->buttons.twitter,
             more->buttons.instagram});
    more->texts.note = TextNode(scene, "Note", root, {0, -830}, {900, 70}, "", 40, Dim);

    if (controller && controller->environment)
        for (Engine::AudioSource* music :
             {controller->environment->audio.menu, controller->environment->audio.game})
            if (music) more->audios.push_back(music);
    Seal(scene, root);
    return more;
}
}  // namespace Content::Screens
