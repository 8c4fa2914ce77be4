// The stand-in video panel, built from the engine's own UI pieces.
#include "engine/platform/AdVideoPanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace Engine {
namespace {
RectTransform* Place(GameObject* o, Vec2 position, Vec2 size) {
    // The cast is unchecked: `o` must have been created with a RectTransform, as the objects in
    // this file are.
    auto* rect = static_cast<RectTransform*>(o->GetTransform());
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Text* AddText(Scene& scene, GameObject* parent, const char* name, const std::string& value, float size,
              Vec2 position, Vec2 box) {
    GameObject* o = scene.CreateObject<RectTransform>(name, parent);
    Place(o, position, box);
    auto* text = o->AddComponent<Text>();
    text->text = value;
    text->fontSize = size;
    text->shadow = true;
    text->raycastTarget = false;
    // One line in its box whatever the window's font makes of it.
    text->wrap = false;
    text->bestFit = true;
    text->bestFitMinSize = size * 0.5f;
    return text;
}
}  // namespace

AdVideoPanel* AdVideoPanel::Show(Scene& scene, const std::string& /*placement*/, Ads::Callback done,
                                 float seconds) {
    // The placement is the game's business; the player sees a video and what it is for.
    GameObject* root = scene.CreateObject<RectTransform>("AdVideo");
    root->AddComponent<Canvas>()->sortingOrder = SortingOrder;
    root->AddComponent<CanvasScaler>();

    // Oversized so that the letter-box bands of a resized window are covered too, and a
    // raycast target so that no tap reaches the game underneath.
    GameObject* shade = scene.CreateObject<RectTransform>("Shade", root);
    Place(shade, {0, 0}, {6000, 6000});
    shade->AddComponent<UiImage>()->color = Color(0.05f, 0.06f, 0.1f, 1);

    AddText(scene, root, "Title", "REWARD VIDEO", 96, {0, 600}, {1000, 140});
    // The picture's frame: where a real video would play, with the seconds left in it.
    GameObject* screen = scene.CreateObject<RectTransform>("Screen", root);
    Place(screen, {0, 180}, {960, 540});
    screen->AddComponent<UiImage>()->color = Color(0.14f, 0.16f, 0.24f, 1);
    Text* countdown = AddText(scene, screen, "Countdown", "", 200, {0, 10}, {900, 300});
    AddText(scene, screen, "Caption", "SECONDS LEFT", 44, {0, -170}, {900, 70})->color =
        Color(0.7f, 0.75f, 0.85f);

    GameObject* track = scene.CreateObject<RectTransform>("Progress", root);
    Place(track, {0, -150}, {960, 28});
    track->AddComponent<UiImage>()->color = Color(0.2f, 0.23f, 0.33f, 1);
    GameObject* fill = scene.CreateObject<RectTransform>("Fill", track);
    Place(fill, {0, 0}, {960, 28});
    auto* bar = fill->AddComponent<UiImage>();
    bar->color = Color(1.0f, 0.62f, 0.18f, 1);
    bar->type = UiImage::Type::Filled;
    bar->fillMethod = UiImage::FillMethod::Horizontal;
    bar->fillAmount = 0;
    bar->raycastTarget = false;

    AddText(scene, root, "Hint", "THE REWARD COMES AT THE END", 46, {0, -260}, {1000, 80})->color =
        Color(0.85f, 0.88f, 0.95f);

    GameObject* skip = scene.CreateObject<RectTransform>("Skip", root);
    Place(skip, {0, -560}, {420, 150});
    skip->AddComponent<UiImage>()->color = Color(0.3f, 0.33f, 0.45f);
    auto* button = skip->AddComponent<Selectable>();
    AddText(scene, skip, "Label", "SKIP", 70, {0, 0}, {420, 150});
    AddText(scene, root, "SkipHint", "SKIPPING GIVES NO REWARD", 36, {0, -680}, {1000, 60})->color =
        Color(0.6f, 0.64f, 0.75f);

    auto* panel = root->AddComponent<AdVideoPanel>();
    panel->done = std::move(done);
    panel->remaining = seconds;
    panel->length = std::max(seconds, 0.001f);
    panel->countdown = countdown;
    panel->progress = bar;
    panel->skipButton = button;
    panel->skipToken = button->onClick.Subscribe([panel] { panel->Skip(); });
    panel->Refresh();
    scene.FlushAwake();
    return panel;
}

void AdVideoPanel::Update() {
    if (finished) return;
    // Unscaled time keeps the countdown running when the game's time scale is zero.
    remaining -= Runtime::Current().time.unscaledDeltaTime;
    if (remaining <= 0) {
        Finish(AdResult::Completed);
        return;
    }
    Refresh();
}

void AdVideoPanel::Refresh() {
    if (progress) progress->fillAmount = 1.0f - std::max(remaining, 0.0f) / length;
    const int seconds = static_cast<int>(std::ceil(std::max(remaining, 0.0f)));
    if (seconds == shownSeconds || !countdown) return;
    shownSeconds = seconds;
    countdown->text = std::to_string(seconds);
}

void AdVideoPanel::Finish(AdResult result) {
    if (finished) return;
    // Set before the callback runs, so a Skip from inside it returns at once and the later
    // OnDestroy does not report Failed as well.
    finished = true;
    if (done) done(result);
    // Releases whatever the callback captured without waiting for the panel to be destroyed.
    done = nullptr;
    // Destroys the root object that carries this panel, and with it the widgets parented under it.
    gameObject->GetScene()->Destroy(gameObject);
}

void AdVideoPanel::OnDestroy() {
    if (skipButton && skipToken) skipButton->onClick.Unsubscribe(skipToken);
    skipToken = 0;
    // A scene torn down under a showing video: the video failed.
    if (!finished && done) {
        // Marked first here too, so that `done` cannot be called a second time through Finish.
        finished = true;
        done(AdResult::Failed);
    }
}
}  // namespace Engine
