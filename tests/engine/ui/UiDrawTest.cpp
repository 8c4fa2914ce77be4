// What the canvas hands to the renderer: scaler mapping, image fills and slices, text
// glyphs, group alpha, drawing order and batching.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

using namespace Engine;

namespace {
// Builds small canvases, has UiSystem turn them into a draw list and checks the vertices and
// commands that come out. A test adds components with Add, sets their fields, calls Build and then
// reads the list through Quads, V, Area, Min and Max, which describe only the latest Build. Many
// tests change a field and build again into the same list, so they also rely on each build
// replacing the previous contents. With the default drawable one canvas unit is one pixel, and a
// centred object lies around pixel (540, 960).
struct Draw : ::testing::Test {
    Runtime rt;
    Scene& scene = rt.GetScene();
    UiSystem ui;
    UiDrawList list;
    Vec2 drawable{1080, 1920};  // one pixel per canvas unit unless a test changes it
    // MakeCanvas uses scene, so this member has to stay declared below rt and scene: members are
    // initialised in declaration order.
    GameObject* canvas = MakeCanvas();

    GameObject* MakeCanvas() {
        GameObject* c = scene.CreateObject<RectTransform>("Canvas");
        c->AddComponent<Canvas>();
        c->AddComponent<CanvasScaler>();
        return c;
    }
    static RectTransform* Rect(GameObject* o) { return static_cast<RectTransform*>(o->GetTransform()); }
    // Without a parent the object goes under the fixture's canvas. Its position is left at the
    // default, which puts it at the canvas centre.
    template <typename G>
    G* Add(const char* name, Vec2 size, GameObject* parent = nullptr) {
        GameObject* o = scene.CreateObject<RectTransform>(name, parent ? parent : canvas);
        Rect(o)->SetSizeDelta(size);
        return o->AddComponent<G>();
    }
    // Wakes whatever was created since the last build first, so a test can add components and
    // build straight away.
    void Build() {
        scene.FlushAwake();
        ui.BuildDrawList(scene, list, drawable);
    }
    std::size_t Quads() const { return list.vertices.size() / 4; }
    // Corner 0 is the top left and corner 2 the bottom right. Corner 1 lies on the right edge, so
    // its x and u show where a horizontal cut ends.
    const UiVertex& V(std::size_t quad, int corner) const { return list.vertices[quad * 4 + corner]; }
    // Covered area in pixels, degenerate corners included.
    double Area() const {
        double total = 0;
        for (std::size_t q = 0; q < Quads(); ++q) {
            // Shoelace sum over the four corners, halved below: a 200 x 100 quad sums to 40000 and
            // counts as 20000. The absolute value is taken per quad, so winding does not matter,
            // but overlapping quads count twice.
            double a = 0;
            for (int i = 0; i < 4; ++i) {
                const UiVertex& p = V(q, i);
                const UiVertex& n = V(q, (i + 1) % 4);
                a += double(p.x) * n.y - double(n.x) * p.y;
            }
            total += std::abs(a) * 0.5;
        }
        return total;
    }
    Vec2 Min() const {
        // With no vertices this seed comes back unchanged, so the result means something only when
        // the build drew something. Max works the same way.
        Vec2 m(1e9f);
        for (const auto& v : list.vertices) m = glm::min(m, Vec2(v.x, v.y));
        return m;
    }
    Vec2 Max() const {
        Vec2 m(-1e9f);
        for (const auto& v : list.vertices) m = glm::max(m, Vec2(v.x, v.y));
        return m;
    }
};

// Only the size matters here, since it turns sprite rectangles into texture coordinates. Sprites
// and images keep the texture's address, so the caller's copy has to live through the builds that
// use it.
Texture MakeTexture(int w, int h) {
    Texture t;
    t.image.Resize(w, h);
    return t;
}
}  // namespace

TEST_F(Draw, ScalerFitsTheDesignAndLetterBoxes) {
    struct S {
        Vec2 drawable;
        Vec2 min, max;  // where the full canvas lands, pixels
    };
    // The scale is the smaller of the two ratios to 1080 x 1920, and the canvas is centred. For
    // 1920 x 1080 that is 0.5625, so the canvas is 607.5 pixels wide, 303.75 either side of 960.
    // For 1080 x 3840 it is 1, which leaves 960 pixels above and below.
    const S cases[] = {
        {{540, 960}, {0, 0}, {540, 960}},
        {{1080, 1920}, {0, 0}, {1080, 1920}},
        {{1920, 1080}, {960 - 303.75f, 0}, {960 + 303.75f, 1080}},  // wide: bars left and right
        {{1080, 3840}, {0, 960}, {1080, 2880}},                     // tall: bars above and below
    };
    // A zero size with anchors stretched from corner to corner takes on the parent's rectangle, so
    // the image's corners show where the canvas lands.
    UiImage* full = Add<UiImage>("Full", {0, 0});
    Rect(full->gameObject)->SetAnchors({0, 0}, {1, 1});
    for (const S& s : cases) {
        drawable = s.drawable;
        Build();
        ASSERT_EQ(Quads(), 1u);
        EXPECT_NEAR(Min().x, s.min.x, 1e-2f);
        EXPECT_NEAR(Min().y, s.min.y, 1e-2f);
        EXPECT_NEAR(Max().x, s.max.x, 1e-2f);
        EXPECT_NEAR(Max().y, s.max.y, 1e-2f);
        // The canvas keeps its design size in units whatever the drawable; only the mapping to
        // pixels changes.
        EXPECT_EQ(Rect(canvas)->Size(), Canvas::DesignResolution);
    }
}

TEST_F(Draw, FillAmountsCutTheGeometry) {
    struct F {
        const char* name;
        UiImage::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        double area;        // fraction of the 200 x 100 rectangle
        Vec2 centroidSign;  // which side of the centre the filled part lies on (0: either)
    };
    using M = UiImage::FillMethod;
    // Radial angles are measured as if the rectangle were square. An eighth from the top therefore
    // ends exactly in the corner and covers a triangle of 100 x 50 / 2 = 2500, an eighth of 20000;
    // a true 45 degree cut would cover only 1250.
    const F cases[] = {
        {"empty", M::Horizontal, UiImage::Left, true, 0.0f, 0.0, {0, 0}},
        {"left quarter", M::Horizontal, UiImage::Left, true, 0.25f, 0.25, {-1, 0}},
        {"right quarter", M::Horizontal, UiImage::Right, true, 0.25f, 0.25, {1, 0}},
        {"bottom third", M::Vertical, UiImage::Bottom, true, 1.0f / 3, 1.0 / 3, {0, -1}},
        {"top half", M::Vertical, UiImage::Top, true, 0.5f, 0.5, {0, 1}},
        {"radial eighth", M::Radial360, UiImage::RadialTop, true, 0.125f, 0.125, {1, 1}},
        {"radial quarter ccw", M::Radial360, UiImage::RadialTop, false, 0.25f, 0.25, {-1, 1}},
        {"radial half from bottom", M::Radial360, UiImage::RadialBottom, true, 0.5f, 0.5, {-1, 0}},
        {"radial three eighths", M::Radial360, UiImage::RadialRight, true, 0.375f, 0.375, {0, -1}},
        {"radial seven eighths", M::Radial360, UiImage::RadialLeft, true, 0.875f, 0.875, {0, 0}},
        {"radial full", M::Radial360, UiImage::RadialTop, true, 1.0f, 1.0, {0, 0}},
        {"over one clamps", M::Horizontal, UiImage::Left, true, 3.0f, 1.0, {0, 0}},
    };
    UiImage* image = Add<UiImage>("Bar", {200, 100});
    image->type = UiImage::Type::Filled;
    for (const F& f : cases) {
        SCOPED_TRACE(f.name);
        image->fillMethod = f.method;
        image->fillOrigin = f.origin;
        image->fillClockwise = f.clockwise;
        image->fillAmount = f.amount;
        Build();
        EXPECT_NEAR(Area(), f.area * 200 * 100, 1.0);
        // The empty fill emits no vertices, and the mean below would divide by zero.
        if (Quads() == 0) continue;
        // Centroid of the vertices relative to the rectangle's centre (540, 960); y down.
        Vec2 sum(0);
        // Vertex y grows downwards, so it is flipped to match the table, where a positive y means
        // the upper half.
        for (const auto& v : list.vertices) sum += Vec2(v.x - 540, 960 - v.y);
        const Vec2 c = sum / float(list.vertices.size());
        // Multiplying by the expected sign makes one comparison serve both sides. Only the side is
        // tested: this is a mean of vertices, in which repeated corners weigh double, not the true
        // centre of the area.
        if (f.centroidSign.x != 0) {
            EXPECT_GT(c.x * f.centroidSign.x, 1.0f);
        }
        if (f.centroidSign.y != 0) {
            EXPECT_GT(c.y * f.centroidSign.y, 1.0f);
        }
    }
    // The horizontal cut takes the texture with it.
    Texture tex = MakeTexture(64, 32);
    // The sprite covers the whole texture, so a quarter of the width has to end at u = 0.25.
    Sprite sprite{"bar", &tex, {0, 0, 64, 32}};
    image->sprite = &sprite;
    image->fillMethod = M::Horizontal;
    image->fillOrigin = UiImage::Left;
    image->fillAmount = 0.25f;
    Build();
    ASSERT_EQ(Quads(), 1u);
    EXPECT_FLOAT_EQ(V(0, 1).u, 0.25f);
    // The left edge is at 540 - 100 = 440, and a quarter of 200 units adds 50.
    EXPECT_FLOAT_EQ(V(0, 1).x, 440 + 50);
}

TEST_F(Draw, SlicedImagesKeepTheirBorders) {
    Texture tex = MakeTexture(30, 30);
    Sprite sprite{"panel", &tex, {0, 0, 30, 30}, {10, 10, 10, 10}};
    UiImage* image = Add<UiImage>("Panel", {200, 100});
    image->sprite = &sprite;
    image->type = UiImage::Type::Sliced;
    Build();
    // Borders on all four sides split the panel into three columns by three rows. They share one
    // texture and so make a single command.
    ASSERT_EQ(Quads(), 9u);
    EXPECT_EQ(list.commands.size(), 1u);
    // Top-left cell: ten canvas units square, the texture's top-left ten texels.
    EXPECT_FLOAT_EQ(V(0, 2).x - V(0, 0).x, 10);
    EXPECT_FLOAT_EQ(V(0, 2).y - V(0, 0).y, 10);
    EXPECT_FLOAT_EQ(V(0, 2).u, 10.0f / 30);
    EXPECT_NEAR(Area(), 200 * 100, 1e-3);

    // The two side borders want 20 units and only 10 are there; the panel must still not spill out
    // of its rectangle.
    Rect(image->gameObject)->SetSizeDelta({10, 100});  // narrower than both borders
    Build();
    EXPECT_FLOAT_EQ(Max().x - Min().x, 10);
}

TEST_F(Draw, TextEmitsOneGlyphQuadPerVisibleCharacter) {
    Text* text = Add<Text>("Label", {600, 200});
    text->text = "Hi there";
    text->fontSize = 60;
    Build();
    ASSERT_EQ(Quads(), 7u);  // the space draws nothing
    ASSERT_EQ(list.commands.size(), 1u);
    ASSERT_NE(list.commands[0].texture, nullptr);
    EXPECT_EQ(list.commands[0].texture, &ui.DefaultFont()->Atlas());
    // Centred in the box, about one line tall.
    const Vec2 mid = (Min() + Max()) * 0.5f;
    // The tolerances leave room for the shapes of the letters, whose ink is not centred exactly
    // like the line.
    EXPECT_NEAR(mid.x, 540, 20);
    EXPECT_NEAR(mid.y, 960, 30);
    EXPECT_LT(Max().y - Min().y, 70);

    text->shadow = true;
    text->shadowColor = Color(0, 0, 0, 1);
    Build();
    // Seven shadow quads, then the seven glyphs, so quad 7 is the glyph that casts quad 0.
    ASSERT_EQ(Quads(), 14u);
    EXPECT_EQ(V(0, 0).r, 0);  // the shadow comes first, under the glyphs
    EXPECT_EQ(V(7, 0).r, 255);
    EXPECT_FLOAT_EQ(V(0, 0).x - V(7, 0).x, 2);

    text->shadow = false;
    // Six visible characters in ten bytes; a quad for each byte other than the space would give
    // nine.
    text->text = "naïve €";  // two-byte and three-byte sequences
    Build();
    EXPECT_EQ(Quads(), 6u);
}

TEST_F(Draw, TextWrapsAlignsAndFits) {
    Text* text = Add<Text>("Label", {300, 400});
    text->fontSize = 40;
    text->text = "one two three four five six";
    text->alignment = Text::Alignment::UpperLeft;
    Build();
    Font& font = *ui.DefaultFont();
    // The font gives its line height for size 1, so it is multiplied by the font size.
    const float lineHeight = font.LineHeight() * 40;
    EXPECT_GT(Max().y - Min().y, 2 * lineHeight);  // wrapped over three lines or more
    EXPECT_GE(Min().x, 540 - 150 - 1);
    EXPECT_LE(Max().x, 540 + 150 + 1);
    EXPECT_NEAR(Min().y, 960 - 200, lineHeight);  // starts at the top

    text->alignment = Text::Alignment::LowerRight;
    Build();
    EXPECT_NEAR(Max().x, 540 + 150, 10);
    EXPECT_NEAR(Max().y, 960 + 200, lineHeight);

    // With wrapping off, a smaller font is the only way to get the line into the 300 units.
    text->wrap = false;
    text->bestFit = true;
    text->text = "a rather long line of text";
    Build();
    // The laid-out size and extent are read after Build, which does the layout with the new
    // settings.
    EXPECT_LT(text->LaidOutSize(), 40);
    EXPECT_LE(text->LaidOutExtent().x, 300.5f);
}

TEST_F(Draw, GlyphsAreBakedNearTheirOnScreenSize) {
    Text* text = Add<Text>("Label", {600, 200});
    text->text = "H";
    text->fontSize = 80;
    for (Vec2 size : {Vec2(540, 960), Vec2(1080, 1920)}) {
        drawable = size;
        Build();
        ASSERT_EQ(Quads(), 1u);
        const Texture& atlas = ui.DefaultFont()->Atlas();
        // The span in v times the atlas height is the number of texels the glyph covers, to be
        // compared with its height on screen.
        const float texels = (V(0, 2).v - V(0, 0).v) * atlas.Height();
        const float pixels = V(0, 2).y - V(0, 0).y;
        // At least one texel per pixel keeps the glyph from being magnified, and the upper bound
        // limits the surplus to 15 percent: a glyph 40 pixels tall may use 40 to just under 46
        // texels.
        EXPECT_GE(texels, pixels);
        EXPECT_LT(texels, pixels * 1.15f);
    }
}

TEST_F(Draw, UnreadableFontDrawsNoTextButEverythingElse) {
    // A truncated copy of the real font and a file of text must both be turned away.
    std::vector<char> real;
    {
        std::ifstream in(Font::DefaultPath, std::ios::binary);
        real.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Makes sure that cutting at 4096 bytes really shortens the font.
    ASSERT_GT(real.size(), 4096u);
    // The process id keeps test processes running at the same time from overwriting each other's
    // files.
    const std::string truncated = ::testing::TempDir() + std::to_string(::getpid()) + "ui_truncated.ttf";
    const std::string words = ::testing::TempDir() + std::to_string(::getpid()) + "ui_words.ttf";
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // font is loaded.
    std::ofstream(truncated, std::ios::binary).write(real.data(), 4096);
    std::ofstream(words) << "not a font at all";

    Add<Text>("Label", {100, 100})->text = "hello";
    Add<UiImage>("Box", {100, 100});
    // The failures are expected, so their messages are silenced. The loop uses EXPECT, which does
    // not leave the test, so logging is switched on again even after a mismatch.
    SetLogEnabled(false);
    for (const std::string& path :
         {std::string("/nonexistent/font.ttf"), ::testing::TempDir(), truncated, words}) {
        SCOPED_TRACE(path);
        ui.SetDefaultFontPath(path);
        Build();
        // The second build checks that a font that failed to load stays absent and does not
        // disturb later frames.
        Build();
        EXPECT_EQ(ui.DefaultFont(), nullptr);
        // The one quad is the box; the label contributes none.
        EXPECT_EQ(Quads(), 1u);
    }
    SetLogEnabled(true);
}

TEST_F(Draw, GroupAlphaMultipliesDownTheTree) {
    GameObject* outer = scene.CreateObject<RectTransform>("Outer", canvas);
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = scene.CreateObject<RectTransform>("Inner", outer);
    auto* group = inner->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    UiImage* image = Add<UiImage>("Box", {10, 10}, inner);
    image->color = Color(1, 1, 1, 0.8f);
    Build();
    ASSERT_EQ(Quads(), 1u);
    EXPECT_EQ(V(0, 0).a, 51);  // 0.8 * 0.25

    group->ignoreParentGroups = true;
    Build();
    // Without the outer group 0.8 * 0.5 = 0.4 remains, and 0.4 * 255 = 102.
    EXPECT_EQ(V(0, 0).a, 102);

    group->alpha = 0;
    Build();
    EXPECT_EQ(Quads(), 0u);
}

TEST_F(Draw, OrderFollowsCanvasesThenHierarchyAndBatchesByTexture) {
    Texture a = MakeTexture(4, 4), b = MakeTexture(4, 4);
    GameObject* top = MakeCanvas();
    top->GetComponent<Canvas>()->sortingOrder = 1;
    // Created before the other pictures yet expected last, because its canvas has the higher
    // sorting order.
    Add<RawImage>("OnTop", {10, 10}, top)->texture = &b;
    Add<RawImage>("First", {10, 10})->texture = &a;
    Add<RawImage>("Second", {10, 10})->texture = &a;
    Add<UiImage>("Plain", {10, 10});
    Build();
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_EQ(list.commands[0].texture, &a);
    // Two quads of six indices each: neighbours with the same texture share a command.
    EXPECT_EQ(list.commands[0].indexCount, 12u);
    // An image with neither sprite nor texture draws with a null texture, which breaks the batch.
    EXPECT_EQ(list.commands[1].texture, nullptr);
    EXPECT_EQ(list.commands[2].texture, &b);
}

TEST_F(Draw, SliderFillFollowsTheClampedValue) {
    GameObject* bar = scene.CreateObject<RectTransform>("Bar", canvas);
    Rect(bar)->SetSizeDelta({400, 20});
    UiImage* fill = Add<UiImage>("Fill", {0, 0}, bar);
    Rect(fill->gameObject)->SetAnchors({0, 0}, {1, 1});
    auto* slider = bar->AddComponent<Slider>();
    slider->fillRect = Rect(fill->gameObject);
    std::vector<float> changes;
    slider->onValueChanged.Subscribe([&](float v) { changes.push_back(v); });
    // The value is still 0 and stays in range, so no change is reported. With this maximum, 50
    // puts the fill's right anchor at 50 / 200 = 0.25.
    slider->SetMaxValue(200);
    slider->SetValue(50);
    // Setting the same value again must not notify, which is why 50 appears once in the list
    // below.
    slider->SetValue(50);
    EXPECT_FLOAT_EQ(Rect(fill->gameObject)->AnchorMax().x, 0.25f);
    slider->SetValue(500);  // clamped to the maximum
    EXPECT_FLOAT_EQ(slider->Value(), 200);
    slider->SetWholeNumbers(true);
    // Rounded to 21, so the fill is 400 * 21 / 200 = 42 pixels wide.
    slider->SetValue(20.6f);
    EXPECT_EQ(changes, (std::vector<float>{50, 200, 21}));
    Build();
    EXPECT_NEAR(Max().x - Min().x, 400 * 21 / 200.0f, 1e-3f);
}
