// The GL renderer on llvmpipe (SDL_VIDEODRIVER=offscreen): a fixed scene against a reference
// picture, the picture's orientation, batching, render textures and the post-effect passes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include "engine/render/GlRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderTestScene.h"

namespace Engine {
namespace {
// Sample points below are derived from this portrait size, and the reference picture must have it
// too.
constexpr int kWidth = 270;
constexpr int kHeight = 480;

class GlRender : public ::testing::Test {
  protected:
    RenderTestScene s;
    // Borrowed: SetUp hands the renderer itself over to the runtime, and this pointer stays for
    // the calls the tests make directly.
    GlRenderer* gl = nullptr;
    // Sent with every Frame() and not emptied by it, so quads pile up until a test calls Clear().
    UiDrawList ui;

    // A failed ASSERT here keeps the test body from running, so no test meets a null gl. The raw
    // pointer is taken before the move, which leaves made empty.
    void SetUp() override {
        auto made = GlRenderer::CreateOffscreen(kWidth, kHeight);
        ASSERT_NE(made, nullptr) << "no OpenGL 3.3 context: these tests need Mesa's llvmpipe with "
                                    "SDL_VIDEODRIVER=offscreen (or an X display)";
        gl = made.get();
        s.runtime.Provide<Renderer>(std::move(made));
    }

    // Draws the scene with the current UI list and reads the result back. The check is an EXPECT
    // because gtest's ASSERT cannot be used in a function that returns a value.
    Image Frame() {
        gl->Render(s.GetScene(), ui);
        Image out;
        EXPECT_TRUE(gl->ReadPixels(out));
        return out;
    }

    // Row 0 is the top of the picture. A byte of 0 or 255 becomes exactly 0 or 1, which is why
    // pure colours can be compared with EXPECT_EQ.
    static Color At(const Image& img, int x, int y) {
        const std::uint8_t* p = img.At(x, y);
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }

    Light* AddSun(const Vec3& euler, float intensity) {
        GameObject* o = s.GetScene().CreateObject("Sun");
        o->GetTransform()->SetLocalEulerAngles(euler);
        auto* light = o->AddComponent<Light>();
        light->intensity = intensity;
        s.GetScene().FlushAwake();
        return light;
    }

    // Corners are in pixels with y growing downwards, starting at the top left, and the texture's
    // (0, 0) goes to that same corner.
    void AddUiQuad(Texture* texture, float x0, float y0, float x1, float y1, const Color& c) {
        const Vec2 p[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        ui.AddQuad(texture, p, uv, c);
    }
};

// Squares of 4 by 4 pixels, starting with b in the top-left corner because 0 + 0 is even.
// Filtering is off, so the edges between squares stay hard.
Texture Checker(int size, const Color& a, const Color& b) {
    Texture t;
    t.name = "checker";
    t.linearFilter = false;
    t.image.Resize(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Color& c = ((x / 4 + y / 4) % 2) ? a : b;
            std::uint8_t* p = t.image.At(x, y);
            p[0] = static_cast<std::uint8_t>(c.r * 255), p[1] = static_cast<std::uint8_t>(c.g * 255);
            p[2] = static_cast<std::uint8_t>(c.b * 255), p[3] = 255;
        }
    return t;
}

// Each channel follows its own formula, so swapped channels, turned rows or a lost alpha would all
// show. Alpha runs from 255 down to 192. The version is raised after the writing to mark the
// picture as changed.
void FillPattern(RenderTexture& rt) {
    Image& img = rt.CpuImage();
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            std::uint8_t* p = img.At(x, y);
            p[0] = static_cast<std::uint8_t>((x * 37 + y * 11) & 255);
            p[1] = static_cast<std::uint8_t>((x * 5 + y * 53) & 255);
            p[2] = static_cast<std::uint8_t>((x * y) & 255);
            p[3] = static_cast<std::uint8_t>(255 - ((x + y) & 63));
        }
    ++rt.ColorTexture().version;
}

// Puts most kinds of drawing into one frame and compares it with a stored picture. Nothing in it
// may depend on the clock or on chance: time moves by fixed steps and the particles have a fixed
// seed.
TEST_F(GlRender, FixedSceneMatchesTheReference) {
    auto sky = Material::Create(ShaderKind::Sky);
    sky->color = Color(0.78f, 0.86f, 0.96f);
    sky->SetColor("_TopColor", Color(0.28f, 0.52f, 0.9f));
    // The settings get a bare pointer, so sky has to live until the frame is drawn.
    s.settings->skybox = sky.get();
    s.settings->fog = true;
    s.settings->fogColor = sky->color;
    s.settings->fogStart = 12;
    s.settings->fogEnd = 70;
    s.settings->ambientLight = Color(0.45f, 0.45f, 0.5f);
    AddSun({50, -30, 0}, 0.8f);

    Camera* camera = s.AddCamera({0, 4, -8}, {18, 0, 0});
    camera->clearFlags = CameraClearFlags::Skybox;
    // Twelve platforms, 6 units apart, stepping through x = -1.5, 0 and 1.5. The last, at z = 66,
    // is some 74 units from the camera, so the row runs from clear air to beyond the fog's end at
    // 70.
    for (int i = 0; i < 12; ++i) {
        const Color c = i % 2 ? Color(0.95f, 0.55f, 0.3f) : Color(0.35f, 0.75f, 0.7f);
        s.AddMesh("Cube", {(i % 3 - 1) * 1.5f, 0, i * 6.0f}, c, ShaderKind::Lit, {3, 0.3f, 4});
    }
    s.AddMesh("Sphere", {0, 0.65f, 0}, Color(0.9f, 0.2f, 0.25f));
    s.AddMesh("Ramp", {0, 0.65f, 6}, Color(0.9f, 0.9f, 0.3f), ShaderKind::Lit, {1.5f, 1, 2});
    s.AddMesh("Cylinder", {-9, -4, 24}, Color(0.6f, 0.6f, 0.75f), ShaderKind::Lit, {3, 6, 3});
    s.AddMesh("Prism6", {9, -3, 30}, Color(0.7f, 0.5f, 0.8f), ShaderKind::Lit, {4, 8, 4});
    s.AddMesh("Ring", {1.5f, 0.2f, 12}, Color(1, 0.9f, 0.2f, 0.8f), ShaderKind::Additive, {2, 1, 2});
    s.AddMesh("Cube", {2, 1.2f, 3}, Color(0.2f, 0.4f, 1, 0.5f), ShaderKind::Transparent);
    s.AddMesh("Quad", {-1.5f, 1.0f, 9}, Color(1, 1, 1), ShaderKind::Unlit, {1.5f, 1.5f, 1});

    Texture checker = Checker(16, Color(1, 1, 1), Color(0.2f, 0.2f, 0.2f));
    Sprite sprite;
    sprite.texture = &checker;
    sprite.rect = Vec4(0, 0, 16, 16);
    sprite.pixelsPerUnit = 16;
    GameObject* so = s.GetScene().CreateObject("Sprite");
    so->GetTransform()->SetLocalPosition({-2.5f, 1.5f, 3});
    auto* sr = so->AddComponent<SpriteRenderer>();
    sr->sprite = &sprite;
    sr->color = Color(1, 0.8f, 0.8f);

    GameObject* eo = s.GetScene().CreateObject("Sparks");
    eo->GetTransform()->SetLocalPosition({0, 1.2f, 0});
    eo->GetTransform()->SetLocalEulerAngles({-90, 0, 0});
    auto* sparks = eo->AddComponent<ParticleEmitter>();
    // Emit(25) below is then the one source of sparks, and the seed makes them the same in each
    // run.
    sparks->playOnAwake = false;
    sparks->SetSeed(7);
    sparks->startColor = Color(1, 0.8f, 0.3f, 1);
    sparks->startSpeed = 3.0f;
    sparks->startSize = 0.3f;
    sparks->startLifetime = 3.0f;
    GameObject* to = s.GetScene().CreateObject("Trail");
    auto* trail = to->AddComponent<TrailRenderer>();
    trail->time = 1;
    trail->startWidth = 0.5f;
    trail->startColor = Color(1, 1, 1, 0.9f);
    trail->endColor = Color(0.5f, 0.8f, 1, 0);
    s.GetScene().FlushAwake();
    sparks->Emit(25);
    // Twenty steps are a third of a second, less than the sparks' 3 seconds and the trail's 1, so
    // nothing has run out when the picture is taken. The trail's object moves before each step,
    // winding from z = -2 to 1.8.
    for (int f = 0; f < 20; ++f) {
        to->GetTransform()->SetLocalPosition({std::sin(f * 0.3f) * 1.5f, 0.8f, -2.0f + f * 0.2f});
        s.world->Simulate(1.0f / 60.0f);
    }

    Texture uiChecker = Checker(16, Color(1, 1, 1), Color(0.4f, 0.8f, 1));
    // A half-transparent bar, an opaque plain quad on it and a textured one lower down cover
    // blending, order and textures in the UI.
    AddUiQuad(nullptr, 0, 0, kWidth, 40, Color(0, 0, 0, 0.5f));
    AddUiQuad(nullptr, 10, 8, 60, 32, Color(1, 0.7f, 0.2f, 1));
    AddUiQuad(&uiChecker, 20, 400, 120, 460, Color(1, 1, 1, 0.9f));

    const Image frame = Frame();
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);

    const std::string reference = std::string(SKYROLL_SOURCE_DIR) + "/tests/data/render_scene.png";
    const char* update = std::getenv("SKYROLL_UPDATE_REFERENCES");
    // Only the value 1 writes the reference. The test then counts as skipped, not passed, as
    // nothing was compared.
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(SavePng(frame, reference));
        GTEST_SKIP() << "reference picture written to " << reference;
    }
    Image expected;
    ASSERT_TRUE(std::filesystem::exists(reference))
        << reference << " is missing; run once with SKYROLL_UPDATE_REFERENCES=1 to write it";
    ASSERT_TRUE(LoadPng(reference, expected));
    ASSERT_EQ(expected.width, frame.width);
    ASSERT_EQ(expected.height, frame.height);
    std::size_t off = 0;
    double total = 0;
    // Four bytes make a pixel. A pixel is off when its worst channel differs by more than 4 steps,
    // while the mean takes in all the channels.
    for (std::size_t i = 0; i < frame.pixels.size(); i += 4) {
        int worst = 0;
        for (int k = 0; k < 4; ++k) {
            const int d =
                std::abs(static_cast<int>(frame.pixels[i + k]) - static_cast<int>(expected.pixels[i + k]));
            worst = std::max(worst, d);
            total += d;
        }
        off += worst > 4;
    }
    const std::size_t pixels = frame.pixels.size() / 4;
    const double mean = total / static_cast<double>(frame.pixels.size());
    // At most one pixel in 500 may be off: 259 of the 129600 here. Multiplying instead of dividing
    // keeps the limit free of rounding. The mean catches a slight shift of the whole picture that
    // no single pixel would show.
    if (off * 500 > pixels || mean > 0.5) SavePng(frame, "render_scene.actual.png");
    EXPECT_LE(off * 500, pixels) << off << " pixels differ from " << reference
                                 << " (the frame is in render_scene.actual.png)";
    EXPECT_LE(mean, 0.5);
}

// Red above, green at the lower right and black at the lower left: a picture turned over or
// mirrored puts a wrong colour at one of the sample points. The same layout is checked on the
// screen, in a texture and in that texture shown on the screen.
TEST_F(GlRender, PicturesAreTheRightWayUpOnScreenAndInTextures) {
    Camera* camera = s.AddCamera({0, 0, -10});
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    s.AddMesh("Quad", {0, 3, 0}, Color(1, 0, 0), ShaderKind::Unlit, {20, 6, 1});  // top half
    s.AddMesh("Quad", {3, -3, 0}, Color(0, 1, 0), ShaderKind::Unlit, {6, 6, 1});  // bottom right
    AddUiQuad(nullptr, 0, 0, 20, 20, Color(0, 0, 1, 1));                          // top-left corner

    const Image screen = Frame();
    // A quarter of the way down from the top is in the red half.
    EXPECT_EQ(At(screen, kWidth / 2, kHeight / 4), Color(1, 0, 0, 1));
    EXPECT_EQ(At(screen, kWidth / 2 + 20, kHeight * 3 / 4), Color(0, 1, 0, 1));
    EXPECT_EQ(At(screen, kWidth / 2 - 20, kHeight * 3 / 4), Color(0, 0, 0, 1));
    EXPECT_EQ(At(screen, 5, 5), Color(0, 0, 1, 1));

    // Half the screen's size in both directions, so the shape of the view is the same and the
    // sample points are simply halved.
    RenderTexture rt(kWidth / 2, kHeight / 2);
    camera->targetTexture = &rt;
    camera->Render();
    Image picture;
    ASSERT_TRUE(rt.ReadPixels(picture));
    ASSERT_EQ(picture.width, kWidth / 2);
    EXPECT_EQ(At(picture, kWidth / 4, kHeight / 8), Color(1, 0, 0, 1));
    EXPECT_EQ(At(picture, kWidth / 4 + 10, kHeight * 3 / 8), Color(0, 1, 0, 1));
    EXPECT_EQ(At(picture, kWidth / 4 - 10, kHeight * 3 / 8), Color(0, 0, 0, 1));

    // The capture shown back in the UI keeps its orientation.
    camera->targetTexture = nullptr;
    // Were the camera still drawing to the screen, its own picture would have the same colours and
    // hide a quad that failed to show.
    camera->SetEnabled(false);
    ui.Clear();
    AddUiQuad(&rt.ColorTexture(), 0, 0, kWidth, kHeight, Color::White());
    const Image shown = Frame();
    EXPECT_EQ(At(shown, kWidth / 2, kHeight / 4), Color(1, 0, 0, 1));
    EXPECT_EQ(At(shown, kWidth / 2 + 20, kHeight * 3 / 4), Color(0, 1, 0, 1));
}

// The first draw sends the whole texture; then two bands are edited and reported. The result must
// match a new texture made from the same pixels, which has no earlier state to build on.
TEST_F(GlRender, ATextureSentByItsChangedRowsLooksLikeOneSentWhole) {
    Camera* camera = s.AddCamera({0, 0, -5});
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    Texture rows = Checker(64, Color(1, 1, 1), Color(0.2f, 0.2f, 0.8f));
    // Checker turns filtering off; the shrunken quad needs it.
    rows.linearFilter = true;
    rows.reportsChangedRows = true;
    // Once at its own size and once shrunk four times, where the mip levels show.
    const auto draw = [&](Texture* t) {
        ui.Clear();
        AddUiQuad(t, 0, 0, 64, 64, Color::White());
        // 64 texels on 16 pixels: a quarter of the size, two levels down.
        AddUiQuad(t, 100, 0, 116, 16, Color::White());
        return Frame();
    };
    draw(&rows);
    // Two separate changes before the next frame: both must arrive, down every level.
    for (const auto& [top, bottom, c] :
         {std::tuple{20, 29, Color(0, 1, 0)}, std::tuple{40, 42, Color(1, 0, 0)}}) {
        // The bottom row is not included: 20 to 28 turn green, 40 and 41 red. Rows 29 to 39
        // between them stay as they were.
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < 64; ++x) {
                std::uint8_t* p = rows.image.At(x, y);
                p[0] = static_cast<std::uint8_t>(c.r * 255), p[1] = static_cast<std::uint8_t>(c.g * 255);
                p[2] = static_cast<std::uint8_t>(c.b * 255);
            }
        // Called after the pixels are written, once for each band; the second report must not push
        // out the first.
        rows.MarkRowsChanged(top, bottom);
    }
    const Image sent = draw(&rows);

    Texture whole;
    whole.image = rows.image;
    const Image reference = draw(&whole);
    int worst = 0;
    for (std::size_t i = 0; i < sent.pixels.size(); ++i)
        worst = std::max(worst, std::abs(int(sent.pixels[i]) - int(reference.pixels[i])));
    // The box filter may round a level apart from the driver's by a step.
    EXPECT_LE(worst, 2);
    // The large quad shows one texel per pixel, so row 24 lies in the green band. This also fails
    // if both pictures missed the change alike.
    EXPECT_EQ(At(sent, 10, 24), Color(0, 1, 0, 1));
}

// Both lists have the same corners and the same number of quads, so a renderer that keeps the last
// list must compare colours as well. The last frame repeats an unchanged list, which must still be
// drawn.
TEST_F(GlRender, AUiListThatChangesOnlyItsColoursIsDrawnAnew) {
    AddUiQuad(nullptr, 0, 0, kWidth, kHeight, Color(1, 0, 0, 1));
    EXPECT_EQ(At(Frame(), kWidth / 2, kHeight / 2), Color(1, 0, 0, 1));
    ui.Clear();
    AddUiQuad(nullptr, 0, 0, kWidth, kHeight, Color(0, 1, 0, 1));
    EXPECT_EQ(At(Frame(), kWidth / 2, kHeight / 2), Color(0, 1, 0, 1));
    EXPECT_EQ(At(Frame(), kWidth / 2, kHeight / 2), Color(0, 1, 0, 1));
}

TEST_F(GlRender, OutsideFacesAreLitAndFogReachesItsColour) {
    s.settings->ambientLight = Color(0.2f, 0.2f, 0.2f);
    AddSun({0, 0, 0}, 1.0f);  // shining along +z, into the faces that look at the camera
    Camera* camera = s.AddCamera({0, 0, -5});
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    s.AddMesh("Cube", {0, 0, 0}, Color(0.5f, 0.5f, 0.5f), ShaderKind::Lit, {2, 2, 2});
    Image frame = Frame();
    // 0.5 * (0.2 + 1): the near face, lit head-on; an inside-out cube would show 0.5 * 0.2.
    EXPECT_NEAR(At(frame, kWidth / 2, kHeight / 2).r, 0.6f, 0.01f);

    s.settings->fog = true;
    s.settings->fogColor = Color(0, 1, 0);
    s.settings->fogStart = 1;
    // The near face is at z = -1, 4 units from the camera and so past the fog's end: nothing of
    // its own colour is left.
    s.settings->fogEnd = 3;
    frame = Frame();
    EXPECT_EQ(At(frame, kWidth / 2, kHeight / 2), Color(0, 1, 0, 1));
    // Now the fog is (4 - 1) / (100 - 1), about 0.03. Red falls from 0.6 to about 0.58, and green,
    // with the fog's share added, ends near 0.61.
    s.settings->fogEnd = 100;
    frame = Frame();
    const Color partly = At(frame, kWidth / 2, kHeight / 2);
    EXPECT_GT(partly.r, 0.5f);
    EXPECT_GT(partly.g, partly.r);

    // Clearing to the fog's colour lets the renderer skip what lies past the fog's end; what
    // lies short of it must look just as before, and what lies past it still like the fog.
    camera->backgroundColor = s.settings->fogColor;
    frame = Frame();
    EXPECT_EQ(At(frame, kWidth / 2, kHeight / 2), partly);
    // The face is past the end again. Whether it is skipped or drawn in full fog, the pixel has to
    // be the same green.
    s.settings->fogEnd = 3;
    frame = Frame();
    EXPECT_EQ(At(frame, kWidth / 2, kHeight / 2), Color(0, 1, 0, 1));
}

TEST_F(GlRender, VerticesAtOnePlaceKeepTheirOwnColours) {
    Camera* camera = s.AddCamera({0, 0, -5});
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    // A square of two triangles whose shared corners are given twice: red on the left
    // triangle, green on the right one.
    MeshRenderer* r = s.AddMesh("Quad", {0, 0, 0}, Color::White(), ShaderKind::Unlit, {4, 4, 1});
    auto mesh = std::make_shared<Mesh>();
    const Vec3 a(-0.5f, -0.5f, 0), b(0.5f, -0.5f, 0), c(0.5f, 0.5f, 0), d(-0.5f, 0.5f, 0);
    // a and c appear once for each triangle. Joining vertices by position alone would give both
    // triangles one colour at those corners.
    mesh->positions = {a, c, d, a, b, c};
    mesh->normals.assign(6, Vec3(0, 0, -1));
    mesh->colors = {Color(1, 0, 0), Color(1, 0, 0), Color(1, 0, 0),
                    Color(0, 1, 0), Color(0, 1, 0), Color(0, 1, 0)};
    // Each index names its own vertex, so nothing is shared between the triangles.
    mesh->indices = {0, 1, 2, 3, 4, 5};
    mesh->MarkChanged();
    r->mesh = mesh;
    const Image frame = Frame();
    // Just below and right of the diagonal, and just above and left of it.
    EXPECT_EQ(At(frame, kWidth / 2 + 6, kHeight / 2 + 4), Color(0, 1, 0, 1));
    EXPECT_EQ(At(frame, kWidth / 2 - 6, kHeight / 2 - 4), Color(1, 0, 0, 1));
}

// The cubes differ in place and colour but share mesh and shader, so both must travel per instance
// for one draw call to be enough.
TEST_F(GlRender, ManyMeshesShareOneInstancedDraw) {
    Camera* camera = s.AddCamera({0, 10, -30}, {15, 0, 0});
    camera->clearFlags = CameraClearFlags::SolidColor;
    // 20 columns by 15 rows.
    for (int i = 0; i < 300; ++i)
        s.AddMesh("Cube", {(i % 20 - 10) * 1.2f, 0, (i / 20) * 1.2f},
                  Color((i % 7) / 7.0f, (i % 5) / 5.0f, (i % 3) / 3.0f));
    Frame();
    EXPECT_EQ(gl->LastDrawCalls(), 1);
    // Layers outside the camera's mask are not drawn at all.
    for (RendererComponent* r : s.world->Renderers()) r->gameObject->layer = 3;
    // Clears bit 3 alone. Emptying the background does not count as a draw call, hence the 0
    // below.
    camera->cullingMask = ~(1u << 3);
    Frame();
    EXPECT_EQ(gl->LastDrawCalls(), 0);
}

// An effect turned down to nothing must return the very same bytes, alpha included. The second
// half turns each one up, so that an effect that merely copies cannot pass.
TEST_F(GlRender, PostEffectsAtZeroLeaveThePictureUnchanged) {
    RenderTexture src(64, 48), dst(64, 48);
    FillPattern(src);
    Image before;
    src.ReadPixels(before);

    auto gray = Material::CreateForShader("Tolven/PostProcessing/Grayscale");
    auto blur = Material::CreateForShader("Tolven/PostProcessing/Blur");
    auto bloom = Material::CreateForShader("Tolven/PostProcessing/Bloom");
    gray->SetFloat("intensity", 0);
    blur->SetFloat("horizontalStep", 1);
    blur->SetFloat("verticalStep", 1);
    blur->SetFloat("radius", 0);
    Image after;
    // The null material is the plain copy, held to the same standard as the effects.
    for (Material* m : {gray.get(), blur.get(), static_cast<Material*>(nullptr)}) {
        Graphics::Blit(&src, &dst, m);
        ASSERT_TRUE(dst.ReadPixels(after));
        EXPECT_EQ(after.pixels, before.pixels) << (m ? m->shaderName : "copy");
    }

    // The whole bloom at zero intensity, as the effect would run it.
    const float w = 64, h = 48, threshold = 0.3f;
    // A quarter of the source in each direction. Two are needed because each blur pass reads one
    // and writes the other.
    RenderTexture work1(16, 12), work2(16, 12);
    // The third value is the threshold, the last the strength divided by 1 - threshold, which is 0
    // here.
    bloom->SetVector("_Parameter", Vec4(0, 0, threshold, 0.0f / (1 - threshold)));
    // The four diagonal neighbours, 1.5 source texels away, as fractions of the picture.
    bloom->SetVector("_OffsetsA", Vec4(1.5f / w, 1.5f / h, -1.5f / w, 1.5f / h));
    bloom->SetVector("_OffsetsB", Vec4(-1.5f / w, -1.5f / h, 1.5f / w, -1.5f / h));
    // Pass 1 shrinks the source into work2, pass 2 blurs it there and back, and pass 0 puts source
    // and bloom together. The order matters: _Bloom must be the texture written last.
    Graphics::Blit(&src, &work2, bloom.get(), 1);
    // Offsets along x only. On the 16 texels of a work texture 6 / 64 is 1.5 texels and 2 / 64
    // half a texel.
    bloom->SetVector("_OffsetsA", Vec4(6 / w, 0, -6 / w, 0));
    bloom->SetVector("_OffsetsB", Vec4(2 / w, 0, -2 / w, 0));
    Graphics::Blit(&work2, &work1, bloom.get(), 2);
    Graphics::Blit(&work1, &work2, bloom.get(), 2);
    bloom->SetTexture("_Bloom", &work2);
    Graphics::Blit(&src, &dst, bloom.get(), 0);
    dst.ReadPixels(after);
    EXPECT_EQ(after.pixels, before.pixels) << "bloom";

    // And they do act when turned up.
    gray->SetFloat("intensity", 1);
    Graphics::Blit(&src, &dst, gray.get());
    dst.ReadPixels(after);
    EXPECT_NE(after.pixels, before.pixels);
    // Grey means equal channels; one step is allowed for rounding.
    for (std::size_t i = 0; i < after.pixels.size(); i += 4) {
        EXPECT_NEAR(after.pixels[i], after.pixels[i + 1], 1);
        EXPECT_NEAR(after.pixels[i + 1], after.pixels[i + 2], 1);
    }
    blur->SetFloat("radius", 2);
    Graphics::Blit(&src, &dst, blur.get());
    dst.ReadPixels(after);
    EXPECT_NE(after.pixels, before.pixels);
    // Threshold 0 and factor 1: even dark pixels add to the bloom.
    bloom->SetVector("_Parameter", Vec4(0, 0, 0, 1));
    bloom->SetVector("_OffsetsA", Vec4(1.5f / w, 1.5f / h, -1.5f / w, 1.5f / h));
    bloom->SetVector("_OffsetsB", Vec4(-1.5f / w, -1.5f / h, 1.5f / w, -1.5f / h));
    // Refills work2, which is still set as _Bloom; the blur passes are left out, since only
    // brightening is checked.
    Graphics::Blit(&src, &work2, bloom.get(), 1);
    Graphics::Blit(&src, &dst, bloom.get(), 0);
    dst.ReadPixels(after);
    int brighter = 0;
    for (std::size_t i = 0; i < after.pixels.size(); i += 4) brighter += after.pixels[i] > before.pixels[i];
    // Four bytes a pixel, so size / 8 is half the pixels: red must have risen in more than 1536 of
    // 3072.
    EXPECT_GT(brighter, static_cast<int>(after.pixels.size() / 8));
}

TEST_F(GlRender, CameraEffectsRunInOrderBetweenTheSceneAndTheScreen) {
    // Turns the picture fully grey and counts its calls, so the test sees both that the effect ran
    // and that its result reached the screen.
    struct Tint : ImageEffect {
        std::shared_ptr<Material> gray = Material::CreateForShader("Tolven/PostProcessing/Grayscale");
        int calls = 0;
        void OnRenderImage(RenderTexture& src, RenderTexture& dst) override {
            ++calls;
            gray->SetFloat("intensity", 1);
            Graphics::Blit(&src, &dst, gray.get());
        }
    } effect;
    Camera* camera = s.AddCamera({0, 0, -10});
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(1, 0, 0);
    // The camera is given a pointer to a local object, which is taken off again below before it
    // goes out of scope.
    camera->AddImageEffect(&effect);
    Image frame = Frame();
    EXPECT_EQ(effect.calls, 1);
    const Color c = At(frame, 10, 10);
    EXPECT_NEAR(c.r, c.g, 0.01f);
    // Red's weight in the grey is 0.299, so pure red becomes that.
    EXPECT_NEAR(c.r, 0.299f, 0.01f);
    camera->RemoveImageEffect(&effect);
    frame = Frame();
    // Without effects the scene's own colour comes through again.
    EXPECT_EQ(At(frame, 10, 10), Color(1, 0, 0, 1));
}

// LastCover gives the index at which the last covering quad starts, or NoCover. A textured quad is
// refused even when it fills the drawable, and so is one whose corners run backwards.
TEST(UiDrawList, OnlyAPlainOpaqueQuadOverTheWholeDrawableCovers) {
    struct Case {
        const char* what;
        Texture* texture;
        Vec2 topLeft, bottomRight;
        float alpha;
        bool covers;
    };
    Texture picture;
    const Case cases[] = {
        {"exactly the drawable", nullptr, {0, 0}, {100, 200}, 1, true},
        {"past every edge", nullptr, {-5, -5}, {105, 205}, 1, true},
        {"one pixel short", nullptr, {0, 0}, {100, 199}, 1, false},
        {"not quite opaque", nullptr, {0, 0}, {100, 200}, 0.99f, false},
        {"a picture", &picture, {0, 0}, {100, 200}, 1, false},
        {"mirrored", nullptr, {100, 0}, {0, 200}, 1, false},
    };
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        UiDrawList list;
        const Vec2 small[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        // The small quad takes indices 0 to 5, two triangles of three, so the quad under test
        // starts at 6. The half-transparent one added after it must not stop the search.
        list.AddQuad(nullptr, small, uv, Color::White());
        const Vec2 p[4] = {
            k.topLeft, {k.bottomRight.x, k.topLeft.y}, k.bottomRight, {k.topLeft.x, k.bottomRight.y}};
        list.AddQuad(k.texture, p, uv, Color(0.1f, 0.2f, 0.3f, k.alpha));
        list.AddQuad(nullptr, small, uv, Color(1, 1, 1, 0.5f));
        EXPECT_EQ(list.LastCover(100, 200), k.covers ? 6u : UiDrawList::NoCover);
    }
    // A second cover hides the first.
    UiDrawList two;
    const Vec2 full[4] = {{0, 0}, {100, 0}, {100, 200}, {0, 200}};
    two.AddQuad(nullptr, full, uv, Color::White());
    two.AddQuad(nullptr, full, uv, Color::Black());
    EXPECT_EQ(two.LastCover(100, 200), 6u);
}

// A popup's opaque backdrop hides the world: the screen's cameras are not drawn under it,
// while a camera drawing into a texture (shown in the popup, say) still is.
TEST_F(GlRender, UnderAnOpaqueCoverOnlyTextureCamerasDraw) {
    Camera* screen = s.AddCamera({0, 0, -10});
    screen->clearFlags = CameraClearFlags::SolidColor;
    s.AddMesh("Cube", {0, 0, 0}, Color(1, 0, 0), ShaderKind::Unlit, Vec3(4));
    RenderTexture rt(32, 32);
    // Stands in the same place as the screen camera, so both see the same red cube.
    Camera* inset = s.AddCamera({0, 0, -10}, Vec3(0), "Untagged");
    inset->clearFlags = CameraClearFlags::SolidColor;
    inset->backgroundColor = Color::Black();
    inset->targetTexture = &rt;

    AddUiQuad(nullptr, 0, 0, 20, 20, Color(0, 0, 1, 1));
    // Fills the screen but lets the world through, so it is no cover: this frame gives the count
    // with both cameras drawing.
    AddUiQuad(nullptr, 0, 0, kWidth, kHeight, Color(0.2f, 0.2f, 0.2f, 0.5f));
    Frame();
    const int uncovered = gl->LastDrawCalls();

    // Added to the same list without clearing it. Being plain like the quads before it, it needs
    // no further draw call, so the count can fall by the screen camera's cube alone.
    AddUiQuad(nullptr, 0, 0, kWidth, kHeight, Color(0.2f, 0.4f, 0.6f, 1));
    AddUiQuad(nullptr, 100, 100, 120, 120, Color(0, 1, 0, 1));
    // Wipes the last frame's picture, so the red read at the end must have been drawn under the
    // cover.
    rt.ClearCpu(Color::White());
    const Image frame = Frame();
    EXPECT_EQ(gl->LastDrawCalls(), uncovered - 1);  // the screen camera's cube, and no more
    // The blue corner quad came before the cover and must be hidden by it; the green one came
    // after and must show.
    EXPECT_EQ(At(frame, 5, 5), At(frame, kWidth / 2, kHeight / 2));
    EXPECT_NEAR(At(frame, kWidth / 2, kHeight / 2).b, 0.6f, 0.01f);
    EXPECT_EQ(At(frame, 110, 110), Color(0, 1, 0, 1));
    Image inside;
    ASSERT_TRUE(rt.ReadPixels(inside));
    EXPECT_EQ(At(inside, 16, 16), Color(1, 0, 0, 1));
}

// UI triangles of one texture are drawn together when nothing between them overlaps, and an
// overlap keeps the order: the picture is the list's, with fewer changes of texture.
TEST_F(GlRender, UiQuadsGroupByTextureOnlyWhereNothingOverlaps) {
    // A single texel of a solid colour, so a pixel tells which texture was drawn there.
    auto plain = [](std::uint8_t r, std::uint8_t g) {
        Texture t;
        t.image.Resize(1, 1);
        std::uint8_t* p = t.image.At(0, 0);
        p[0] = r, p[1] = g, p[2] = 0, p[3] = 255;
        return t;
    };
    Texture red = plain(255, 0), green = plain(0, 255);
    // Red and green take turns, 20 pixels apart. Nothing overlaps, so two reds and two greens make
    // 2 draw calls instead of 4.
    for (int i = 0; i < 4; ++i) {
        const float x = 40.0f * static_cast<float>(i);
        AddUiQuad(i % 2 ? &green : &red, x, 0, x + 20, 20, Color::White());
    }
    Image frame = Frame();
    EXPECT_EQ(gl->LastDrawCalls(), 2);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(At(frame, 40 * i + 10, 10), i % 2 ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1));

    ui.Clear();
    // The second quad overlaps the first and the third overlaps the second, so red, green, red
    // must stay in that order: 3 draw calls. The fourth touches nothing and can join the earlier
    // green.
    AddUiQuad(&red, 0, 100, 40, 140, Color::White());
    AddUiQuad(&green, 20, 120, 60, 160, Color::White());
    AddUiQuad(&red, 30, 130, 50, 150, Color::White());
    AddUiQuad(&green, 100, 100, 120, 120, Color::White());
    frame = Frame();
    EXPECT_EQ(gl->LastDrawCalls(), 3);
    EXPECT_EQ(At(frame, 10, 110), Color(1, 0, 0, 1));
    // Inside both the first red and the green; the later one wins.
    EXPECT_EQ(At(frame, 25, 125), Color(0, 1, 0, 1));
    // Inside the green and the second red. Had the two reds been drawn together first, this would
    // be green.
    EXPECT_EQ(At(frame, 40, 140), Color(1, 0, 0, 1));
    EXPECT_EQ(At(frame, 55, 155), Color(0, 1, 0, 1));
    EXPECT_EQ(At(frame, 110, 110), Color(0, 1, 0, 1));
}
}  // namespace
}  // namespace Engine
