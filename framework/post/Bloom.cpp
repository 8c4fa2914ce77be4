// The bloom passes: bright pass, separable blur, composite.
#include "framework/post/Bloom.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace Files::Post {
namespace {
// Adds a glow to a camera's picture. Enabling registers the effect with the camera, which then
// hands each picture to OnRenderImage; there the bright parts go into one small texture, are
// blurred back and forth between two, and are combined with the source. The pass numbers select
// passes inside the shader, so they must follow its pass order.
constexpr int kCompositePass = 0;
constexpr int kBrightPass = 1;
constexpr int kBlurPass = 2;
}  // namespace

Bloom::Bloom() = default;
Bloom::~Bloom() = default;

// The active renderer's size wins over the camera's. With neither, the sizes stay 0 and the lower
// bound of 1 still gives valid textures. A 1920x1080 screen gives 480x270.
void Bloom::Awake() {
    material = Engine::Material::CreateForShader(kShader);
    int screenWidth = 0, screenHeight = 0;
    if (Engine::Renderer* renderer = Engine::Graphics::ActiveRenderer()) {
        screenWidth = renderer->Width();
        screenHeight = renderer->Height();
    } else if (Engine::Camera* own = GetComponent<Engine::Camera>()) {
        screenWidth = own->PixelWidth();
        screenHeight = own->PixelHeight();
    }
    // The glow is soft anyway; a quarter-size target keeps the blur passes cheap.
    const int w = std::max(1, screenWidth / 4), h = std::max(1, screenHeight / 4);
    renderTexture1 = std::make_unique<Engine::RenderTexture>(w, h, 0);
    renderTexture2 = std::make_unique<Engine::RenderTexture>(w, h, 0);
}

void Bloom::OnEnable() {
    camera = GetComponent<Engine::Camera>();
    if (camera) camera->AddImageEffect(this);
}

void Bloom::OnDisable() {
    // Uses the camera remembered by OnEnable, and clears it afterwards so that a second call, as
    // from OnDestroy, does nothing.
    if (camera) camera->RemoveImageEffect(this);
    camera = nullptr;
}

void Bloom::OnDestroy() {
    OnDisable();
}

void Bloom::OnRenderImage(Engine::RenderTexture& src, Engine::RenderTexture& dst) {
    // Even with nothing to add, dst has to receive the picture.
    if (intensity == 0 || !material) {
        Engine::Graphics::Blit(&src, &dst);
        return;
    }
    const float w = static_cast<float>(std::max(1, src.Width()));
    const float h = static_cast<float>(std::max(1, src.Height()));
    Engine::Material* m = material.get();
    // A threshold of 1 would divide by zero; the shader only needs a very large gain there.
    const float keep = std::max(1.0f - threshhold, 1e-4f);
    // The gain grows as the threshold rises: threshold 0.75 with intensity 0.5 gives 0.5 / 0.25 =
    // 2.
    m->SetVector("_Parameter", {0, 0, threshhold, intensity / keep});
    // Four diagonal offsets, 1.5 source pixels from the centre on each axis.
    m->SetVector("_OffsetsA", {1.5f / w, 1.5f / h, -1.5f / w, 1.5f / h});
    m->SetVector("_OffsetsB", {-1.5f / w, -1.5f / h, 1.5f / w, -1.5f / h});
    Engine::Graphics::Blit(&src, renderTexture2.get(), m, kBrightPass);

    // Offsets are in source pixels, while the work textures are a quarter of the screen; for a
    // screen-sized source the factor 4 makes blur 1 count in work-texture pixels. With blur 0 the
    // offsets are all zero.
    const float s = 4.0f * blur;
    const int rounds = extraBlur ? 2 : 1;
    for (int i = 0; i < rounds; ++i) {
        m->SetVector("_OffsetsA", {1.5f * s / w, 0, -1.5f * s / w, 0});
        m->SetVector("_OffsetsB", {0.5f * s / w, 0, -0.5f * s / w, 0});
        // Sideways from texture 2 into 1, then vertically back into 2. Each round therefore ends
        // in texture 2, which the next round and the composite read.
        Engine::Graphics::Blit(renderTexture2.get(), renderTexture1.get(), m, kBlurPass);
        m->SetVector("_OffsetsA", {0, 1.5f * s / h, 0, -1.5f * s / h});
        m->SetVector("_OffsetsB", {0, 0.5f * s / h, 0, -0.5f * s / h});
        Engine::Graphics::Blit(renderTexture1.get(), renderTexture2.get(), m, kBlurPass);
    }

    m->SetTexture("_Bloom", renderTexture2.get());
    Engine::Graphics::Blit(&src, &dst, m, kCompositePass);
}
}  // namespace Files::Post
