// The revive screen's layout: the headline and the score at the top, the turning rays and the
// countdown ring around the round video button in the middle, the decline under it.
#include <string>

#include "content/Art.h"
#include "content/screens/Layouts.h"
#include "content/screens/VideoOffer.h"
#include "content/ui/Widgets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiImage.h"
#include "framework/entities/Button.h"
#include "framework/entities/Text.h"
#include "game/GameController.h"
#include "game/screens/ScreenRevive.h"

namespace Content::Screens {
namespace {
using Engine::Vec2;
using namespace Content::Ui;
using Files::App::GameController;
}  // namespace

// Builds the revive screen in one pass: a full-size root carries the screen component, and the
// nodes made here are stored in that component's fields, through which the screen reaches them
// later. Nodes made later draw over earlier ones, so the rays, the ring and the buttons are
// created from back to front. The root is sealed last, once its children and the sound are in
// place. The controller is not given a reference to the screen here, so the caller has to keep the
// returned pointer.
Files::App::Screens::ScreenRevive* BuildRevive(Engine::Scene& scene, Engine::GameObject* canvas,
                                               GameController* controller) {
    EnsureKit();
    Engine::GameObject* root = Fill(scene, "Revive", canvas);
    auto* revive = root->AddComponent<Files::App::Screens::ScreenRevive>();
    revive->controller = controller;
    // Copied once at build time, so the game screen must already be set in the controller; without
    // a controller it stays null.
    revive->sg = controller ? controller->screens.game : nullptr;

    revive->texts.decoration = TextNode(scene, "Headline", root, {0, -330}, {1000, 140}, "KEEP ROLLING?", 96,
                                        Art::Palette::Accent, Anchor::Top);

    Engine::GameObject* panel = Box(scene, "ScorePanel", root, {0, -700}, {600, 300}, Anchor::Top);
    Picture(Box(scene, "Shadow", panel, {0, -12}, {640, 340}), "UI/Shadow", {0, 0, 0, 0.4f});
    Picture(Fill(scene, "Face", panel), "UI/Panel", PanelGlass);
    Label(Box(scene, "Caption", panel, {0, -95}, {500, 70}), "SCORE", 50, Dim);
    revive->score = Group(panel);
    Seal(scene, panel);
    revive->texts.score =
        TextNode(scene, "Score", root, {0, -300}, {900, 170}, "^1", 140, White, Anchor::Top);

    // The rays, the ring and the raised button share one centre: 760, 400 and 280 units wide, the
    // ring shows 60 units around the button and the rays 180 beyond the ring.
    Engine::GameObject* rays = Box(scene, "Rays", root, {0, 0}, {760, 760});
    Picture(rays, "UI/Rays", Art::Palette::Accent);
    revive->decoration1 = Group(rays);
    Seal(scene, rays);

    Engine::GameObject* ring = Box(scene, "Countdown", root, {0, 0}, {400, 400});
    Engine::UiImage* fill = Picture(ring, "UI/Ring", Art::Palette::Accent);
    // The ring is drawn as an arc that starts at the top and grows clockwise, so a quarter fill
    // covers twelve to three o'clock.
    fill->type = Engine::UiImage::Type::Filled;
    fill->fillMethod = Engine::UiImage::FillMethod::Radial360;
    fill->fillOrigin = Engine::UiImage::RadialTop;
    fill->fillClockwise = true;
    revive->decoration2 = ring->AddComponent<Files::CompnentNode>();
    Seal(scene, ring);

    // The buttons' places are counted from a point low on the screen: the video button rises
    // from (0, 500) to (0, 700) of it, into the ring.
    Engine::GameObject* actions = Box(scene, "Actions", root, {0, -700}, {1080, 10});
    ButtonLook video = Look("UI/Video", "CONTINUE", Go, 40);
    video.face = "UI/Dot";
    revive->buttons.action = MakeButton(scene, "Action", actions, {0, 500}, {280, 280}, video,
                                        VideoOffer(controller, "revive_reward"));
    // At 400 above the -700 base the decline is centred at -300 and its top edge at -245, clear of
    // the ring, which ends at -200.
    revive->buttons.close = MakeButton(scene, "Close", actions, {0, 400}, {420, 110},
                                       TextLook("NO THANKS", 50), [revive] { revive->OnClose(); });

    Dormant({revive->buttons.action, revive->buttons.close});

    auto* sound = root->AddComponent<Engine::AudioSource>();
    // With no current resources the source is still made and bound, only without a clip.
    if (Engine::Resources* resources = Engine::Resources::Current())
        sound->clip = resources->Get<Engine::AudioClip>("Sounds/revive");
    sound->volume = 0.7f;
    revive->audio.revive = sound;
    Seal(scene, root);
    return revive;
}
}  // namespace Content::Screens
