// Cost of one offscreen GL frame (llvmpipe) with 300 lit meshes and 200 UI quads, against the
// same frame with the meshes alone and the visibility pass alone (with and without objects
// that listen for it); the same frame under a popup's opaque backdrop; UI quads changing
// texture; and what the share replay's recorder adds when it draws the same view once more
// into one of its small textures.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"

namespace {
using namespace Engine;

// Makes its object one the visibility pass tests.
struct Listener : Behaviour {
    void OnBecameVisible() override {}
};

struct BenchScene {
    Runtime runtime;
    RenderWorld* world = runtime.Provide(std::make_unique<RenderWorld>());
    RenderSettings* settings = runtime.Provide(std::make_unique<RenderSettings>());
    std::unique_ptr<GlRenderer> gl = GlRenderer::CreateOffscreen(540, 960);
    UiDrawList ui;

    BenchScene(int meshes, int quads, bool listen = false) {
        Scene& scene = runtime.GetScene();
        settings->fog = true;
        settings->fogEnd = 80;
        GameObject* cam = scene.CreateObject("Camera");
        cam->tag = "MainCamera";
        cam->GetTransform()->SetLocalPosition({0, 8, -12});
        cam->GetTransform()->SetLocalEulerAngles({20, 0, 0});
        cam->AddComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
        GameObject* sun = scene.CreateObject("Sun");
        sun->GetTransform()->SetLocalEulerAngles({50, -30, 0});
        sun->AddComponent<Light>();
        const char* shapes[] = {"Cube", "Sphere", "Cylinder", "Prism6"};
        std::shared_ptr<Material> materials[6];
        for (int i = 0; i < 6; ++i) {
            materials[i] = Material::Create(ShaderKind::Lit);
            materials[i]->color = Color(0.2f + 0.13f * i, 0.9f - 0.1f * i, 0.5f);
        }
        for (int i = 0; i < meshes; ++i) {
            GameObject* o = scene.CreateObject("Piece");
            o->GetTransform()->SetLocalPosition(
                {static_cast<float>(i % 15 - 7) * 1.6f, 0, static_cast<float>(i / 15) * 2.5f});
            o->AddComponent<MeshRenderer>(Mesh::Builtin(shapes[i % 4]), materials[i % 6]);
            if (listen) o->AddComponent<Listener>();
        }
        scene.FlushAwake();
        for (int i = 0; i < quads; ++i) {
            const float x = static_cast<float>(i % 20) * 27, y = static_cast<float>(i / 20) * 96;
            const Vec2 p[4] = {{x, y}, {x + 24, y}, {x + 24, y + 90}, {x, y + 90}};
            const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            ui.AddQuad(nullptr, p, uv, Color(1, 1, 1, 0.5f));
        }
    }
};

void Frame(benchmark::State& state, int meshes, int quads) {
    BenchScene s(meshes, quads);
    if (!s.gl) {
        state.SkipWithError("no GL context (set SDL_VIDEODRIVER=offscreen)");
        return;
    }
    for (auto _ : state) {
        s.world->UpdateVisibility();
        s.gl->Render(s.runtime.GetScene(), s.ui);
        // Waiting for the rasteriser makes the time the frame's, not the command queue's.
        s.gl->Finish();
    }
    state.counters["draws"] = s.gl->LastDrawCalls();
}

void BM_Frame(benchmark::State& state) {
    Frame(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}
// The full frame, then each half alone, then an empty frame: the ratios show what meshes
// and UI quads cost on top of clearing and reading out a 540 x 960 picture.
BENCHMARK(BM_Frame)
    ->Args({300, 200})
    ->Args({300, 0})
    ->Args({0, 200})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond);

// A frame, and the recorder's extra draw of the scene into a 216 x 384 texture with its depth
// buffer. The replay records one frame in four, so a quarter of the difference is its share
// of every frame.
void BM_RecordedFrame(benchmark::State& state) {
    BenchScene s(300, 200);
    if (!s.gl) {
        state.SkipWithError("no GL context (set SDL_VIDEODRIVER=offscreen)");
        return;
    }
    Camera* camera = s.runtime.GetScene().Find("Camera")->GetComponent<Camera>();
    RenderTexture texture(216, 384, 24);
    const bool record = state.range(0) != 0;
    for (auto _ : state) {
        s.world->UpdateVisibility();
        s.gl->Render(s.runtime.GetScene(), s.ui);
        if (record) {
            camera->targetTexture = &texture;
            s.gl->RenderCamera(*camera);
            camera->targetTexture = nullptr;
        }
        s.gl->Finish();
    }
}
BENCHMARK(BM_RecordedFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The frame of BM_Frame/300/200 with a full-screen opaque quad over it, as a popup's backdrop.
void BM_CoveredFrame(benchmark::State& state) {
    BenchScene s(300, 200);
    if (!s.gl) {
        state.SkipWithError("no GL context (set SDL_VIDEODRIVER=offscreen)");
        return;
    }
    const Vec2 p[4] = {{0, 0}, {540, 0}, {540, 960}, {0, 960}};
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    s.ui.AddQuad(nullptr, p, uv, Color(0.12f, 0.12f, 0.12f, 1));
    for (auto _ : state) {
        s.world->UpdateVisibility();
        s.gl->Render(s.runtime.GetScene(), s.ui);
        s.gl->Finish();
    }
}
BENCHMARK(BM_CoveredFrame)->Unit(benchmark::kMillisecond);

// 200 small UI quads: of one texture (0), of two textures taking turns (1), and of one texture
// but one command each (2). Software GL pays for each change of texture far more than for a
// draw, which is why the renderer groups quads that do not overlap.
void BM_UiSwitches(benchmark::State& state) {
    BenchScene s(0, 0);
    if (!s.gl) {
        state.SkipWithError("no GL context (set SDL_VIDEODRIVER=offscreen)");
        return;
    }
    Texture a, b;
    a.image.Resize(4, 4);
    b.image.Resize(4, 4);
    for (int i = 0; i < 200; ++i) {
        const float x = static_cast<float>(i % 20) * 27, y = static_cast<float>(i / 20) * 96;
        const Vec2 p[4] = {{x, y}, {x + 4, y}, {x + 4, y + 4}, {x, y + 4}};
        const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        s.ui.AddQuad(state.range(0) ? ((i % 2) ? &a : &b) : &a, p, uv, Color(1, 1, 1, 0.5f));
    }
    if (state.range(0) == 2) {
        s.ui.commands.clear();
        for (std::uint32_t i = 0; i < 200; ++i) s.ui.commands.push_back({&a, i * 6, 6});
    }
    for (auto _ : state) {
        s.gl->Render(s.runtime.GetScene(), s.ui);
        s.gl->Finish();
    }
    state.counters["draws"] = s.gl->LastDrawCalls();
}
BENCHMARK(BM_UiSwitches)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Meshes standing still, with the second argument 1 when each object listens for the
// visibility hooks (only then is it tested).
void BM_Visibility(benchmark::State& state) {
    BenchScene s(static_cast<int>(state.range(0)), 0, state.range(1) != 0);
    for (auto _ : state) s.world->UpdateVisibility();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Visibility)
    ->Args({300, 0})
    ->Args({3000, 0})
    ->Args({300, 1})
    ->Args({3000, 1})
    ->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
