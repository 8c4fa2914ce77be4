// The stand-in video panel, built from the engine's own UI pieces.
#include "engine/platform/AdVideoPanel.h"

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
    return text;
}
}  // namespace

AdVideoPanel* AdVideoPanel::Show(Scene& scene, const std::string& placement, Ads::Callback done,
                                 float seconds) {
    GameObject* root = scene.CreateObject<RectTransform>("AdVideo");
    root->AddComponent<Canvas>()->sortingOrder = SortingOrder;
    root->AddComponent<CanvasScaler>();

    // Oversized so that the letter-box bands of a resized window are covered too, and a
    // raycast target so that no tap reaches the game underneath.
    GameObject* shade = scene.CreateObject<RectTransform>("Shade", root);
    Place(shade, {0, 0}, {6000, 6000});
    shade->AddComponent<UiImage>()->color = Color(0.05f, 0.06f, 0.1f, 0.96f);

    AddText(scene, root, "Title", "Video", 110, {0, 420}, {1000, 160});
    AddText(scene, root, "Placement", placement, 50, {0, 300}, {1000, 80})->color = Color(0.7f, 0.75f, 0.85f);
    Text* countdown = AddText(scene, root, "Countdown", "", 90, {0, 0}, {1000, 200});

    GameObject* skip = scene.CreateObject<RectTransform>("Skip", root);
    Place(skip, {0, -560}, {420, 150});
    skip->AddComponent<UiImage>()->color = Color(0.95f, 0.55f, 0.2f);
    auto* button = skip->AddComponent<Selectable>();
    AddText(scene, skip, "Label", "Skip", 70, {0, 0}, {420, 150});

    auto* panel = root->AddComponent<AdVideoPanel>();
    panel->done = std::move(done);
    panel->remaining = seconds;
    panel->countdown = countdown;
    panel->skipButton = button;
    panel->skipToken = button->onClick.Subscribe([panel] { panel->Skip(); });
    panel->Refresh();
    scene.FlushAwake();
    return panel;
}

void AdVideoPanel::Update() {
    if (finished) return;
    remaining -= Runtime::Current().time.unscaledDeltaTime;
    if (remaining <= 0) {
        Finish(AdResult::Completed);
        return;
    }
    Refresh();
}

void AdVideoPanel::Refresh() {
    const int seconds = static_cast<int>(std::ceil(std::max(remaining, 0.0f)));
    if (seconds == shownSeconds || !countdown) return;
    shownSeconds = seconds;
    countdown->text = "Reward in " + std::to_string(seconds);
}

void AdVideoPanel::Finish(AdResult result) {
    if (finished) return;
    finished = true;
    if (done) done(result);
    done = nullptr;
    gameObject->GetScene()->Destroy(gameObject);
}

void AdVideoPanel::OnDestroy() {
    if (skipButton && skipToken) skipButton->onClick.Unsubscribe(skipToken);
    skipToken = 0;
    // A scene torn down under a showing video: the video failed.
    if (!finished && done) {
        finished = true;
        done(AdResult::Failed);
    }
}
}  // namespace Engine
