// The headless side: render textures as CPU images, the null renderer's frames and the CPU
// Blit that post effects fall back to.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderTestScene.h"

namespace Engine {
namespace {
// The tests here run rendering without a GPU, checking pixels read back from render textures held
// as CPU images. The pixels come from a null renderer's frame, a blit or a clear, and ReadPixels
// copies them into an Image for comparison. Fill writes a pattern that differs from pixel to
// pixel, so that a copy from the wrong place shows up.
void Fill(RenderTexture& rt) {
    Image& img = rt.CpuImage();
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            std::uint8_t* p = img.At(x, y);
            p[0] = static_cast<std::uint8_t>(x * 17);
            p[1] = static_cast<std::uint8_t>(y * 29);
            p[2] = static_cast<std::uint8_t>((x ^ y) * 7);
            p[3] = 255;
        }
}

TEST(Headless, NullRendererGivesTargetCamerasTheirBackground) {
    RenderTestScene s;
    auto* renderer = s.runtime.Provide<Renderer>(std::make_unique<NullRenderer>(300, 500));
    RenderTexture rt(8, 6);
    Camera* capture = s.AddCamera(Vec3(0), Vec3(0), "Untagged");
    capture->targetTexture = &rt;
    capture->backgroundColor = Color(1, 0, 0, 1);
    Camera* screen = s.AddCamera(Vec3(0));

    UiDrawList ui;
    renderer->Render(s.GetScene(), ui);
    // The test never sets a screen size, so 300 by 500 must have reached the world through the
    // renderer, and the screen camera's aspect is 0.6.
    EXPECT_EQ(s.world->ScreenWidth(), 300);
    EXPECT_FLOAT_EQ(screen->Aspect(), 300.0f / 500.0f);
    Image out;
    ASSERT_TRUE(rt.ReadPixels(out));
    ASSERT_EQ(out.width, 8);
    ASSERT_EQ(out.height, 6);
    // (7, 5) is the last pixel of the 8 by 6 target, so a clear that stops early fails here.
    EXPECT_EQ(out.At(7, 5)[0], 255);
    EXPECT_EQ(out.At(7, 5)[1], 0);
    EXPECT_FALSE(renderer->ReadPixels(out));

    // An on-demand render (what capturing does) uses the colour of the moment.
    capture->backgroundColor = Color(0, 0, 1, 1);
    capture->Render();
    rt.ReadPixels(out);
    EXPECT_EQ(out.At(0, 0)[2], 255);
    EXPECT_EQ(out.At(0, 0)[0], 0);
}

TEST(Headless, BlitCopiesAndScales) {
    Runtime runtime;  // no renderer at all
    RenderTexture src(4, 4), same(4, 4), half(2, 2);
    Fill(src);
    auto gray = Material::CreateForShader("Tolven/PostProcessing/Grayscale");
    // At zero intensity the grayscale effect must leave the colours alone, which allows an exact
    // comparison of all bytes.
    gray->SetFloat("intensity", 0);
    Graphics::Blit(&src, &same, gray.get());
    Image a, b;
    src.ReadPixels(a);
    same.ReadPixels(b);
    EXPECT_EQ(a.pixels, b.pixels);
    Graphics::Blit(&src, &half);
    half.ReadPixels(b);
    // Halving takes source pixel 1 * 4 / 2 = 2 on both axes. Red is then 2 * 17 = 34, while
    // averaging columns 2 and 3 would give about 42.
    EXPECT_EQ(b.At(1, 1)[0], a.At(2, 2)[0]);
    EXPECT_EQ(b.At(1, 1)[1], a.At(2, 2)[1]);
}

TEST(Headless, ClearFillsEveryPixelWhateverTheCount) {
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{3, 5}, std::pair{216, 384}}) {
        RenderTexture rt(w, h);
        rt.ClearCpu({1, 0.5f, 0, 1});
        Image out;
        rt.ReadPixels(out);
        ASSERT_EQ(out.pixels.size(), static_cast<std::size_t>(w * h * 4));
        // Half intensity is 127.5 of 255 and must round up to 128. The loop visits every pixel
        // because a fill done in blocks could miss the tail of an odd count such as 3 * 5 = 15.
        for (std::size_t i = 0; i < out.pixels.size(); i += 4)
            ASSERT_EQ(std::vector<std::uint8_t>(out.pixels.begin() + i, out.pixels.begin() + i + 4),
                      (std::vector<std::uint8_t>{255, 128, 0, 255}))
                << w << "x" << h << " pixel " << i / 4;
    }
}

TEST(Headless, ResizeDropsTheContents) {
    RenderTexture rt(4, 4);
    rt.ClearCpu(Color::White());
    rt.Resize(2, 3);
    Image out;
    rt.ReadPixels(out);
    EXPECT_EQ(out.width, 2);
    EXPECT_EQ(out.height, 3);
    // The old contents were white, so a zero in the new last pixel shows that nothing was carried
    // over.
    EXPECT_EQ(out.At(1, 2)[0], 0);
}
}  // namespace
}  // namespace Engine
