// The capture screen's layout: a dimmer over the finish screen, the title with the best score,
// the share card (the replay of the last seconds of play, the run's score and the gold best
// panel), the save and close buttons at the bottom and the white flash over it all. Also the
// recorder on the share camera that feeds the replay.
#include <string>

#include "content/Art.h"
#include "content/screens/Layouts.h"
#include "content/ui/SettingsArt.h"
#include "content/ui/Widgets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "framework/Capture.h"
#include "framework/CapturePreview.h"
#include "framework/entities/Button.h"
#include "framework/entities/Text.h"
#include "game/GameController.h"
#include "game/screens/DisplayScore.h"
#include "game/screens/DisplayScoreShare.h"
#include "game/screens/ScreenCapture.h"
#include "game/screens/ShareRecorder.h"

namespace Content::Screens {
namespace {
using Engine::Vec2;
using namespace Content::Ui;
using Files::App::GameController;

// The replay keeps 2 s at 15 frames a second (one rendered frame in 4 at 60) in 216 x 384
// textures: 30 of them, 9.5 MiB of colour (a little more than one full-screen 1080 x 1920
// frame) and as much again for their depth buffers on the graphics card. A fifth of the
// screen's width is enough for a card that shows it 480 canvas units wide.
constexpr int kFramesPerSecond = 15;
constexpr int kSeconds = 2;
constexpr int kStep = 4;
constexpr int kWidth = 216;
constexpr int kHeight = 384;

Files::Capture* BuildRecorder(GameController* controller) {
    if (!controller || !controller->cameras.share) return nullptr;
    Engine::GameObject* camera = controller->cameras.share->gameObject;
    if (auto* existing = camera->GetComponent<Files::Capture>()) return existing;
    auto* capture = camera->AddComponent<Files::Capture>();
    capture->frames = kFramesPerSecond;
    capture->time = kSeconds;
    capture->step = kStep;
    capture->width = kWidth;
    capture->height = kHeight;
    auto* recorder = camera->AddComponent<Files::App::Misc::ShareRecorder>();
    recorder->controller = controller;
    recorder->capture = capture;
    return capture;
}

Engine::AudioSource* Shutter(Engine::Scene& scene, Engine::GameObject* parent) {
    Engine::GameObject* o = scene.CreateObject("Shutter", parent);
    auto* source = o->AddComponent<Engine::AudioSource>();
    if (Engine::Resources* resources = Engine::Resources::Current()) {
        RegisterSettingsArt(*resources);
        source->clip = resources->Get<Engine::AudioClip>("Sounds/shutter");
    }
    source->volume = 0.8f;
    return source;
}
}  // namespace

Files::App::Screens::ScreenCapture* BuildCapture(Engine::Scene& scene, Engine::GameObject* canvas,
                                                 GameController* controller) {
    EnsureKit();
    Engine::GameObject* root = Fill(scene, "Capture", canvas);
    auto* capture = root->AddComponent<Files::App::Screens::ScreenCapture>();
    capture->controller = controller;
    capture->recorder = BuildRecorder(controller);
    capture->audio.capture = Shutter(scene, root);

    // Over the finish screen: it dims it and keeps every press away from it.
    Engine::GameObject* dim = Fill(scene, "Dim", root);
    Picture(dim, "", {0.02f, 0.03f, 0.08f, 0.9f}, true);
    capture->decoration1 = Group(dim);
    capture->decoration1->autocreate = true;
    Seal(scene, dim);

    Engine::GameObject* header = Box(scene, "Header", root, {0, -170}, {1000, 200}, Anchor::Top);
    Label(Box(scene, "Title", header, {0, 30}, {1000, 120}), "SHARE YOUR RUN", 84, Art::Palette::Accent);
    auto* best = header->AddComponent<Files::App::Misc::DisplayScoreShare>();
    best->controller = controller;
    best->autocreate = true;
    best->text = TextNode(scene, "Best", header, {0, -60}, {800, 70}, "HIGH SCORE ^1", 44, Dim);
    best->text->autocreate = true;
    capture->decoration2 = best;
    Seal(scene, header);

    // The card: a white frame, the replay, the score and the best.
    Engine::GameObject* card = Box(scene, "Card", root, {0, 200}, {560, 960});
    Picture(Box(scene, "Shadow", card, {0, -16}, {610, 1010}), "UI/Shadow", {0, 0, 0, 0.5f});
    Picture(Fill(scene, "Face", card), "UI/Panel", White);
    Engine::GameObject* replay = Box(scene, "Replay", card, {0, 100}, {480, 720});
    auto* image = replay->AddComponent<Engine::RawImage>();
    image->color = White;
    // The middle of the 9:16 frame, so the 2:3 window shows it unstretched.
    image->uvRect = {0, 0.08f, 1, 0.84f};
    auto* preview = replay->AddComponent<Files::CapturePreview>();
    preview->capture = capture->recorder;
    preview->hold = kStep;
    capture->texts.score = TextNode(scene, "Score", card, {0, -330}, {480, 120}, "^1", 104, Ink);
    capture->texts.score->autocreate = true;
    Engine::GameObject* panel = Box(scene, "Best", card, {0, -425}, {420, 70});
    auto* display = panel->AddComponent<Files::App::Misc::DisplayScore>();
    display->controller = controller;
    display->icon = Group(Box(scene, "Icon", panel, {-150, 0}, {64, 64}));
    Picture(display->icon->gameObject, "UI/Rate", White);
    display->icon->autocreate = true;
    display->text = TextNode(scene, "Text", panel, {40, 0}, {320, 70}, "BEST ^1", 50, White);
    display->text->autocreate = true;
    capture->score = display;
    Seal(scene, panel);
    capture->element = Group(card);
    Seal(scene, card);

    capture->buttons.action = MakeButton(
        scene, "Action", root, {0, 350}, {560, 140}, Look("UI/Share", "SAVE CARD", Go, 56),
        [capture] { capture->OnAction(); }, Anchor::Bottom);
    ButtonLook close = Look("", "CLOSE", Ink, 48);
    close.face = "UI/Pill";
    capture->buttons.close = MakeButton(
        scene, "Close", root, {0, 400}, {360, 100}, close, [capture] { capture->OnClose(); }, Anchor::Bottom);
    Dormant({capture->buttons.action, capture->buttons.close});
    capture->texts.note = TextNode(scene, "Note", root, {0, 150}, {1000, 110}, "", 34, White, Anchor::Bottom);

    Engine::GameObject* flash = Fill(scene, "Flash", root);
    Picture(flash, "", White);
    capture->background = Group(flash);
    Seal(scene, flash);
    Seal(scene, root);
    return capture;
}
}  // namespace Content::Screens
