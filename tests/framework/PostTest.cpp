// The full-screen effects: at zero they hand the picture on untouched (headless and, when a GL
// context can be had, on the GPU), otherwise they feed their shaders the named parameters in
// the order of their passes; they hook into their camera while enabled.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderTexture.h"
#include "framework/post/Bloom.h"
#include "framework/post/Blur.h"
#include "framework/post/Grayscale.h"
#include "tests/framework/FrameworkFixture.h"

namespace FrameworkTest {
namespace {
using Files::Post::Bloom;
using Files::Post::Blur;
using Files::Post::Grayscale;

// The headless renderer, noting each pass it is asked for (what went where, with which
// offsets) before doing its CPU copy.
class PassLog : public Engine::NullRenderer {
  public:
    // The textures are kept as plain pointers and serve only to tell which one was used.
    struct Pass {
        Engine::RenderTexture* src;
        Engine::RenderTexture* dst;
        int pass;
        Engine::Vec4 offsetsA;
    };
    std::vector<Pass> passes;
    void Blit(Engine::RenderTexture* src, Engine::RenderTexture* dst, Engine::Material* material,
              int pass) override {
        // The offsets are copied at the time of the call, because an effect reuses one material
        // and later passes overwrite them. A pass without a material is noted with zeros.
        passes.push_back({src, dst, pass, material ? material->GetVector("_OffsetsA") : Engine::Vec4(0)});
        Engine::NullRenderer::Blit(src, dst, material, pass);
    }
};

// A picture where no two pixels are alike.
void Paint(Engine::RenderTexture& texture) {
    Engine::Image& image = texture.CpuImage();
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* p = image.At(x, y);
            // Red holds x and green holds y, in steps of 16, which keeps pixels distinct up to 16
            // by 16. Blue falls no lower than 200 - 120 - 15 = 65 at that size, so nothing wraps.
            p[0] = static_cast<std::uint8_t>(x * 16);
            p[1] = static_cast<std::uint8_t>(y * 16);
            p[2] = static_cast<std::uint8_t>(200 - x * 8 - y);
            p[3] = 255;
        }
    // Raised after the pixels are written, to mark the texture's contents as changed.
    ++texture.ColorTexture().version;
}

// Runs the effects on the logging renderer, so a test can check both the picture in dst and the
// passes that led to it. The renderer belongs to the runtime and the fixture keeps a plain pointer
// to read the log. Tests call OnRenderImage directly and need no rendered frame.
class PostEffects : public Fixture {
  protected:
    PassLog* renderer = [this] {
        auto owned = std::make_unique<PassLog>();
        PassLog* raw = owned.get();
        // The base type is named explicitly so that the log is registered as the Renderer; left to
        // deduction, the service type would be PassLog.
        runtime.Provide<Engine::Renderer>(std::move(owned));
        return raw;
    }();
    Engine::RenderTexture src{16, 16, 0};
    Engine::RenderTexture dst{16, 16, 0};

    void SetUp() override { Paint(src); }

    // Each effect gets an object of its own with the camera added first, since the effect hooks
    // into the camera beside it. Flushing awake makes the material and work textures available
    // without running a frame.
    template <typename Effect>
    Effect* Make() {
        Engine::GameObject* object = scene.CreateObject("camera");
        object->AddComponent<Engine::Camera>();
        auto* effect = object->AddComponent<Effect>();
        scene.FlushAwake();
        return effect;
    }
    bool Unchanged() {
        Engine::Image out;
        dst.ReadPixels(out);
        return out.pixels == src.CpuImage().pixels;
    }
};

TEST_F(PostEffects, AtZeroEveryEffectCopiesThePictureUnchanged) {
    auto* bloom = Make<Bloom>();
    // Threshold and blur are set while the intensity is left alone, so the intensity by itself
    // decides whether the picture is passed on untouched. For the blur below, the radius has that
    // role and the steps do not.
    bloom->threshhold = 0.5f;
    bloom->blur = 2;
    bloom->OnRenderImage(src, dst);
    EXPECT_TRUE(Unchanged()) << "bloom";

    // Without clearing, the copy left by the previous effect would make the next check pass even
    // if nothing were drawn.
    dst.ClearCpu({0, 0, 0, 0});
    auto* blur = Make<Blur>();
    blur->horizontalStep = blur->verticalStep = 1;
    blur->OnRenderImage(src, dst);
    EXPECT_TRUE(Unchanged()) << "blur";

    dst.ClearCpu({0, 0, 0, 0});
    Make<Grayscale>()->OnRenderImage(src, dst);
    EXPECT_TRUE(Unchanged()) << "grayscale";

    // Each copy was a plain pass with no material.
    ASSERT_EQ(renderer->passes.size(), 3u);
    for (const auto& p : renderer->passes) EXPECT_EQ(p.pass, -1);
}

TEST_F(PostEffects, EachEffectMakesItsMaterialFromItsShaderByName) {
    auto* bloom = Make<Bloom>();
    auto* blur = Make<Blur>();
    auto* gray = Make<Grayscale>();
    ASSERT_TRUE(bloom->material && blur->material && gray->material);
    EXPECT_EQ(bloom->material->effect, Engine::EffectShader::Bloom);
    EXPECT_EQ(blur->material->effect, Engine::EffectShader::Blur);
    EXPECT_EQ(gray->material->effect, Engine::EffectShader::Grayscale);
    // Work textures a quarter of the 540 x 960 screen.
    EXPECT_EQ(bloom->renderTexture1->Width(), 135);
    EXPECT_EQ(bloom->renderTexture1->Height(), 240);
    EXPECT_EQ(bloom->renderTexture2->Width(), 135);
}

TEST_F(PostEffects, GrayscaleAndBlurPassTheirParametersToOnePass) {
    auto* gray = Make<Grayscale>();
    gray->intensity = 0.75f;
    gray->OnRenderImage(src, dst);
    EXPECT_FLOAT_EQ(gray->material->GetFloat("intensity"), 0.75f);

    auto* blur = Make<Blur>();
    blur->horizontalStep = 1.5f;
    blur->verticalStep = 2.5f;
    blur->radius = 3;
    blur->OnRenderImage(src, dst);
    EXPECT_FLOAT_EQ(blur->material->GetFloat("horizontalStep"), 1.5f);
    EXPECT_FLOAT_EQ(blur->material->GetFloat("verticalStep"), 2.5f);
    EXPECT_FLOAT_EQ(blur->material->GetFloat("radius"), 3.0f);
    // One pass for each effect, both going straight from source to target without a work texture.
    ASSERT_EQ(renderer->passes.size(), 2u);
    for (const auto& p : renderer->passes) {
        EXPECT_EQ(p.src, &src);
        EXPECT_EQ(p.dst, &dst);
    }
}

TEST_F(PostEffects, BloomRunsBrightPassBlursAndCompositeInOrder) {
    auto* bloom = Make<Bloom>();
    bloom->intensity = 0.5f;
    bloom->threshhold = 0.2f;
    bloom->blur = 1;
    Engine::RenderTexture* one = bloom->renderTexture1.get();
    Engine::RenderTexture* two = bloom->renderTexture2.get();
    // The work textures are a quarter of the screen, and the blur offsets are widened by the same
    // 4: 1.5 * 4 / 16 = 0.375. The bright pass uses the plain texel step, 1.5 / 16 = 0.09375.
    const float s = 4, w = 16, h = 16;
    const Engine::Vec4 horizontal{1.5f * s / w, 0, -1.5f * s / w, 0};
    const Engine::Vec4 vertical{0, 1.5f * s / h, 0, -1.5f * s / h};
    for (bool extra : {false, true}) {
        // The log is emptied so that the second run is compared by itself.
        renderer->passes.clear();
        bloom->extraBlur = extra;
        bloom->OnRenderImage(src, dst);

        // Pass 1 takes the bright parts of the source into the second work texture.
        std::vector<PassLog::Pass> expected{{&src, two, 1, {1.5f / w, 1.5f / h, -1.5f / w, 1.5f / h}}};
        // A round blurs sideways into the first texture and then up and down back into the second,
        // so the result ends in the second however many rounds run. That makes 4 passes in all
        // without extraBlur and 6 with it.
        for (int round = 0; round < (extra ? 2 : 1); ++round) {
            expected.push_back({two, one, 2, horizontal});
            expected.push_back({one, two, 2, vertical});
        }
        // The composite reads the untouched source again. It sets no offsets of its own, so the
        // material still carries those of the last vertical blur.
        expected.push_back({&src, &dst, 0, vertical});
        ASSERT_EQ(renderer->passes.size(), expected.size()) << "extraBlur " << extra;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(renderer->passes[i].src, expected[i].src) << i;
            EXPECT_EQ(renderer->passes[i].dst, expected[i].dst) << i;
            EXPECT_EQ(renderer->passes[i].pass, expected[i].pass) << i;
            for (int c = 0; c < 4; ++c)
                EXPECT_FLOAT_EQ(renderer->passes[i].offsetsA[c], expected[i].offsetsA[c]) << i;
        }
    }
    const Engine::Vec4 parameter = bloom->material->GetVector("_Parameter");
    EXPECT_FLOAT_EQ(parameter.z, 0.2f);
    // The intensity is divided by what the threshold leaves, 1 - 0.2, giving 0.625.
    EXPECT_FLOAT_EQ(parameter.w, 0.5f / 0.8f);
    EXPECT_EQ(bloom->material->GetTexture("_Bloom"), &two->ColorTexture());
    const Engine::Vec4 offsetsB = bloom->material->GetVector("_OffsetsB");
    // These also remain from the last vertical blur: 0.5 * 4 / 16 = 0.125 in y, and the negative
    // in w.
    EXPECT_FLOAT_EQ(offsetsB.y, 0.5f * s / h);
    EXPECT_FLOAT_EQ(offsetsB.w, -0.5f * s / h);
}

TEST_F(PostEffects, AnEffectIsOnItsCameraOnlyWhileEnabled) {
    auto* gray = Make<Grayscale>();
    Engine::Camera* camera = gray->gameObject->GetComponent<Engine::Camera>();
    EXPECT_EQ(camera->ImageEffects(), (std::vector<Engine::ImageEffect*>{gray}));
    gray->SetEnabled(false);
    EXPECT_TRUE(camera->ImageEffects().empty());
    gray->SetEnabled(true);
    // Enabling again must add the effect once, not a second time.
    EXPECT_EQ(camera->ImageEffects().size(), 1u);
}

TEST_F(PostEffects, GrayscaleAnimatesItsIntensityFromWhereItIs) {
    auto* gray = Make<Grayscale>();
    gray->intensity = 0.2f;
    gray->Animate(0.5, 1.0);
    // Ten steps of 0.02 make 0.2 of the 0.5 seconds, so the value must lie strictly between start
    // and end. The next twenty bring the total to 0.6 and past the end.
    Frames(10, 0.02f);
    EXPECT_GT(gray->intensity, 0.2f);
    EXPECT_LT(gray->intensity, 1.0f);
    Frames(20, 0.02f);
    EXPECT_FLOAT_EQ(gray->intensity, 1.0f);
    gray->Animate(0.2, 0.0);  // a new one replaces the old
    Frames(20, 0.02f);
    EXPECT_FLOAT_EQ(gray->intensity, 0.0f);
}

// The same zero rule through the GL passes, where a context can be made.
class PostEffectsOnGl : public Fixture {
  protected:
    // The test owns this renderer and the runtime only borrows it. Members of this class are
    // destroyed before the runtime in the base, so TearDown has to withdraw the pointer first.
    std::unique_ptr<Engine::GlRenderer> gl;
    void SetUp() override {
        // Video and the GL library stay loaded for the whole program: unloaded with the last
        // renderer, Mesa's driver would be gone before the leak check and its own leaks could
        // no longer be told apart from ours.
        static const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
        if (!video) GTEST_SKIP() << "no video device here";
        // Failing to get a context is an expected outcome that leads to a skip, so the log is
        // silenced around the attempt only.
        Engine::SetLogEnabled(false);
        gl = Engine::GlRenderer::CreateOffscreen(64, 64);
        Engine::SetLogEnabled(true);
        if (!gl) GTEST_SKIP() << "no GL context here";
        runtime.ProvideUnowned<Engine::Renderer>(gl.get());
    }
    void TearDown() override { runtime.Remove<Engine::Renderer>(); }
};

TEST_F(PostEffectsOnGl, AtZeroTheGpuPassesCopyThePictureExactly) {
    Engine::RenderTexture src{16, 16, 0};
    Paint(src);
    // A copy taken before any effect runs, so the comparison does not depend on the source staying
    // as it was painted.
    const Engine::Image painted = src.CpuImage();
    Engine::GameObject* object = scene.CreateObject("camera");
    object->AddComponent<Engine::Camera>();
    std::vector<Engine::ImageEffect*> effects{object->AddComponent<Bloom>(), object->AddComponent<Blur>(),
                                              object->AddComponent<Grayscale>()};
    scene.FlushAwake();
    for (std::size_t i = 0; i < effects.size(); ++i) {
        // A new target for each effect, so no earlier result can stand in for a missing one.
        Engine::RenderTexture dst{16, 16, 0};
        effects[i]->OnRenderImage(src, dst);
        Engine::Image out;
        ASSERT_TRUE(dst.ReadPixels(out));
        EXPECT_EQ(out.pixels, painted.pixels) << "effect " << i;
    }
}

TEST_F(PostEffectsOnGl, FullGrayscaleLeavesNoColour) {
    Engine::RenderTexture src{16, 16, 0};
    Paint(src);
    Engine::GameObject* object = scene.CreateObject("camera");
    object->AddComponent<Engine::Camera>();
    auto* gray = object->AddComponent<Grayscale>();
    scene.FlushAwake();
    gray->intensity = 1;
    Engine::RenderTexture dst{16, 16, 0};
    gray->OnRenderImage(src, dst);
    Engine::Image out;
    ASSERT_TRUE(dst.ReadPixels(out));
    int coloured = 0;
    // Pixels are four bytes each. A pixel counts as coloured when red and green, or green and
    // blue, differ by more than 2, which leaves room for rounding on the GPU.
    for (std::size_t i = 0; i < out.pixels.size(); i += 4)
        coloured += std::abs(out.pixels[i] - out.pixels[i + 1]) > 2 ||
                    std::abs(out.pixels[i + 1] - out.pixels[i + 2]) > 2;
    EXPECT_EQ(coloured, 0);
    // Shows that the pass did change the painted picture.
    EXPECT_NE(out.pixels, src.CpuImage().pixels);
}
}  // namespace
}  // namespace FrameworkTest
