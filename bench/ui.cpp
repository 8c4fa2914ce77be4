// The UI canvas per frame: building the draw list for a busy screen, and dispatching pointer
// moves over it. Reports time per emitted quad and heap allocations per frame, which must
// stay at zero once buffers and the glyph atlas have warmed up.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/MallocCounter.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

using namespace Engine;

namespace {
RectTransform* Rect(GameObject* o) {
    return static_cast<RectTransform*>(o->GetTransform());
}

// Forty buttons, each a sliced panel, a radial progress ring and a shadowed label: more than
// any screen of the game shows at once.
void BuildScreen(Scene& scene, Texture& texture, Sprite& sprite) {
    // The caller owns texture and sprite. The sprite keeps the texture's address and the images
    // keep the sprite's, so both must stay in place while frames are built.
    texture.image.Resize(64, 64);
    sprite = Sprite{"panel", &texture, {0, 0, 64, 64}, {16, 16, 16, 16}};
    GameObject* canvas = scene.CreateObject<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    GameObject* panel = scene.CreateObject<RectTransform>("Panel", canvas);
    panel->AddComponent<CanvasGroup>()->alpha = 0.9f;
    for (int i = 0; i < 40; ++i) {
        GameObject* button = scene.CreateObject<RectTransform>("Button" + std::to_string(i), panel);
        Rect(button)->SetSizeDelta({240, 90});
        // Four columns 260 apart hold buttons 240 wide, leaving gaps of 20 for the pointer to
        // cross. Ten rows 170 apart run from y = 850 down to -680.
        Rect(button)->SetAnchoredPosition({-390.0f + (i % 4) * 260.0f, 850.0f - (i / 4) * 170.0f});
        auto* image = button->AddComponent<UiImage>();
        image->sprite = &sprite;
        image->type = UiImage::Type::Sliced;
        button->AddComponent<Selectable>();
        GameObject* ring = scene.CreateObject<RectTransform>("Ring", button);
        Rect(ring)->SetSizeDelta({60, 60});
        auto* fill = ring->AddComponent<UiImage>();
        fill->type = UiImage::Type::Filled;
        fill->fillMethod = UiImage::FillMethod::Radial360;
        // Runs from 0.1 to 0.88, so no ring is empty or full and the radial fill has a partial
        // shape to cut each time.
        fill->fillAmount = 0.1f + 0.02f * i;
        GameObject* label = scene.CreateObject<RectTransform>("Label", button);
        // Anchors at the parent's opposite corners with a zero size delta make the label exactly
        // as large as its button.
        Rect(label)->SetAnchors({0, 0}, {1, 1});
        Rect(label)->SetSizeDelta({0, 0});
        auto* text = label->AddComponent<Text>();
        text->text = "Level " + std::to_string(i + 1);
        text->fontSize = 40;
        text->shadow = true;
    }
    scene.FlushAwake();
}

void BM_BuildDrawList(benchmark::State& state) {
    Runtime rt;
    Texture texture;
    Sprite sprite;
    BuildScreen(rt.GetScene(), texture, sprite);
    UiSystem ui;
    UiDrawList list;
    const Vec2 drawable{540, 960};
    for (int i = 0; i < 3; ++i) ui.BuildDrawList(rt.GetScene(), list, drawable);  // warm up
    const long long before = MallocCounter::Count();
    for (auto _ : state) {
        ui.BuildDrawList(rt.GetScene(), list, drawable);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(MallocCounter::Count() - before) / frames;
    state.counters["quads"] = static_cast<double>(list.vertices.size() / 4);
    state.counters["quads/s"] = benchmark::Counter(frames * static_cast<double>(list.vertices.size() / 4),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BuildDrawList);

void BM_PointerMoves(benchmark::State& state) {
    Runtime rt;
    Texture texture;
    Sprite sprite;
    BuildScreen(rt.GetScene(), texture, sprite);
    UiSystem ui;
    Input input;
    const Vec2 drawable{540, 960};
    float x = 0;
    const auto frame = [&] {
        x = x > 500 ? 20 : x + 7;  // sweeps across buttons and gaps: enters and exits
        input.SetPointer({x, 300}, false);
        input.BeginFrame();
        ui.Events().Process(rt.GetScene(), input, drawable);
    };
    for (int i = 0; i < 100; ++i) frame();
    const long long before = MallocCounter::Count();
    for (auto _ : state) frame();
    state.counters["allocs/frame"] =
        static_cast<double>(MallocCounter::Count() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PointerMoves);
}  // namespace

BENCHMARK_MAIN();
