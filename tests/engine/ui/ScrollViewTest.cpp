// The scroll view, the rectangular clip and textured pictures: drags within the content's
// limits, a drag that stops being a click, flings, tweened scrolls, the mouse wheel, clipped
// hits and drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

using namespace Engine;

namespace {
struct Clicks : Behaviour, IPointerClickHandler, IPointerDownHandler {
    int* count = nullptr;
    void OnPointerDown(const PointerEventData&) override {}
    void OnPointerClick(const PointerEventData&) override { ++*count; }
};

// A 400 x 400 viewport at the canvas centre over a column of five 100-tall tiles whose top one
// starts flush with the viewport's top: 500 units of content, 100 of them out of view.
struct Scrolling : ::testing::Test {
    Runtime rt;
    TweenManager* tweens = rt.Provide(std::make_unique<TweenManager>());
    Scene& scene = rt.GetScene();
    Input input;
    UiEventSystem events;
    UiSystem ui;
    Vec2 drawable{1080, 1920};  // one pixel per canvas unit
    int clicks = 0;
    GameObject* canvas = nullptr;
    GameObject* viewport = nullptr;
    ScrollView* view = nullptr;
    RectTransform* content = nullptr;
    std::vector<GameObject*> tiles;

    static RectTransform* Rect(GameObject* o) { return static_cast<RectTransform*>(o->GetTransform()); }
    GameObject* Box(const std::string& name, GameObject* parent, Vec2 at, Vec2 size) {
        GameObject* o = scene.CreateObject<RectTransform>(name, parent);
        Rect(o)->SetAnchoredPosition(at);
        Rect(o)->SetSizeDelta(size);
        return o;
    }

    Scrolling() {
        rt.ProvideUnowned(&events);
        canvas = scene.CreateObject<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        viewport = Box("Viewport", canvas, {0, 0}, {400, 400});
        viewport->AddComponent<UiImage>();  // drags on gaps
        viewport->AddComponent<RectClip>();
        view = viewport->AddComponent<ScrollView>();
        content = Rect(Box("Content", viewport, {0, 0}, {400, 10}));
        view->content = content;
        for (int i = 0; i < 5; ++i) {
            GameObject* tile =
                Box("Tile" + std::to_string(i), content->gameObject, {0, 150.0f - 100.0f * i}, {300, 100});
            tile->AddComponent<UiImage>();
            tile->AddComponent<Clicks>()->count = &clicks;
            tiles.push_back(tile);
        }
        scene.FlushAwake();
    }

    void Pointer(Vec2 at, bool down) { input.SetPointer(UiEventSystem::CanvasToPixels(at, drawable), down); }
    void Frame(float seconds = 1.0f / 60.0f) {
        rt.time.unscaledDeltaTime = seconds;
        rt.time.unscaledTime += seconds;
        input.BeginFrame();
        events.Process(scene, input, drawable);
        view->LateUpdate();
        tweens->Update(seconds, seconds);
    }
    // Down at `from`, then moves by `step` for `moves` frames, holds still for `hold` frames,
    // then up where it ended.
    void Drag(Vec2 from, Vec2 step, int moves, int hold = 0) {
        Pointer(from, true);
        Frame();
        for (int i = 1; i <= moves; ++i) {
            Pointer(from + step * static_cast<float>(i), true);
            Frame();
        }
        for (int i = 0; i < hold; ++i) Frame();
        Pointer(from + step * static_cast<float>(moves), false);
        Frame();
    }
    float Y() const { return content->AnchoredPosition().y; }
};
}  // namespace

TEST_F(Scrolling, LimitsComeFromTheContentsChildren) {
    EXPECT_FLOAT_EQ(view->MinPosition().y, 0);
    EXPECT_FLOAT_EQ(view->MaxPosition().y, 100);
    view->padding = 20;
    EXPECT_FLOAT_EQ(view->MinPosition().y, -20);
    EXPECT_FLOAT_EQ(view->MaxPosition().y, 120);
    // A column shorter than the viewport stays at its top.
    for (int i = 3; i < 5; ++i) tiles[i]->SetActive(false);
    EXPECT_FLOAT_EQ(view->MinPosition().y, view->MaxPosition().y);
}

TEST_F(Scrolling, DraggingMovesTheContentWithinItsLimits) {
    struct Case {
        float step;  // per frame, 5 frames, then held still: the release is no fling
        float expected;
    } cases[] = {{10, 50}, {40, 100}, {-40, 0}};
    for (const Case& c : cases) {
        view->SetPosition({0, 0});
        Drag({0, 0}, {0, c.step}, 5, 10);
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_FLOAT_EQ(Y(), c.expected) << c.step;
    }
}

TEST_F(Scrolling, APressThatTurnsIntoAScrollDoesNotClick) {
    Drag({0, 150}, {0, 2}, 5);  // 10 units of jitter: still a tap
    EXPECT_EQ(clicks, 1);
    Drag({0, 150}, {0, 10}, 5);  // 50 units: a scroll
    EXPECT_EQ(clicks, 1);
    Drag({0, 150}, {0, 0}, 0);  // the next tap clicks again
    EXPECT_EQ(clicks, 2);
}

TEST_F(Scrolling, AFlingGoesOnAfterTheReleaseSlowsDownAndStopsAtTheLimit) {
    Pointer({0, -100}, true);
    Frame();
    Pointer({0, -90}, true);
    Frame();
    Pointer({0, -80}, false);  // released while moving
    Frame();
    const float released = Y();
    Frame();
    const float afterOne = Y() - released;
    Frame();
    const float afterTwo = Y() - released - afterOne;
    EXPECT_GT(afterOne, 0);
    EXPECT_LT(afterTwo, afterOne);
    // A hard fling runs into the end of the content and stops there.
    view->SetPosition({0, 0});
    Pointer({0, -150}, true);
    Frame();
    Pointer({0, -50}, true);
    Frame();
    Pointer({0, 50}, false);
    Frame();
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_FLOAT_EQ(Y(), 100);
    EXPECT_EQ(view->Velocity(), Vec2(0));
}

TEST_F(Scrolling, TweenedScrollsReachTheirTargetWithinLimitsAndADragTakesOver) {
    view->ScrollTo({0, 60}, 0.5f);
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_FLOAT_EQ(Y(), 60);
    view->ScrollTo({0, 400}, 0.5f);
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_FLOAT_EQ(Y(), 100);
    view->ScrollTo({0, 0}, 1.0f);
    Frame();
    Frame();
    Drag({0, 0}, {0, 2}, 3);
    const float held = Y();
    for (int i = 0; i < 80; ++i) Frame();
    EXPECT_NEAR(Y(), held, 1.0f);  // the glide was dropped
}

TEST_F(Scrolling, AWheelOverTheViewportGlidesAStepPerNotchWithinTheLimits) {
    view->wheelStep = 30;
    Pointer({0, 0}, false);
    Frame();
    // Towards the player: down the list. Notches in quick succession add up.
    input.AddWheel({0, -1});
    Frame();
    input.AddWheel({0, -1});
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FLOAT_EQ(Y(), 60);
    // Far past the end: it stops at the limit; away from the player goes back up.
    input.AddWheel({0, -10});
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FLOAT_EQ(Y(), 100);
    input.AddWheel({0, 2});
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FLOAT_EQ(Y(), 40);
    // Outside the viewport the wheel scrolls nothing.
    Pointer({0, 400}, false);
    Frame();
    input.AddWheel({0, -1});
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FLOAT_EQ(Y(), 40);
}

TEST_F(Scrolling, TilesOutsideTheClipCannotBeHit) {
    // The fifth tile hangs below the viewport (its centre at -250).
    EXPECT_EQ(events.RaycastTop(scene, {0, -250}), nullptr);
    EXPECT_EQ(events.RaycastTop(scene, {0, 150}), tiles[0]);
    view->SetPosition({0, 100});
    EXPECT_EQ(events.RaycastTop(scene, {0, -150}), tiles[4]);
    EXPECT_EQ(events.RaycastTop(scene, {0, 250}), nullptr);  // the first tile is now above the clip
}

TEST_F(Scrolling, DrawingIsCutToTheClip) {
    UiDrawList list;
    ui.BuildDrawList(scene, list, drawable);
    ASSERT_FALSE(list.vertices.empty());
    // The viewport spans pixels 340..740 across and 760..1160 down.
    for (const UiVertex& v : list.vertices) {
        EXPECT_GE(v.x, 340 - 0.01f);
        EXPECT_LE(v.x, 740 + 0.01f);
        EXPECT_GE(v.y, 760 - 0.01f);
        EXPECT_LE(v.y, 1160 + 0.01f);
    }
}

TEST(ClipPolygon, CutsAQuadAndCarriesItsTextureCoordinates) {
    const ClipRect rect{{0, 0}, {10, 10}};
    const ClipVertex square[4] = {
        {{-10, -10}, {0, 0}}, {{10, -10}, {1, 0}}, {{10, 10}, {1, 1}}, {{-10, 10}, {0, 1}}};
    struct Case {
        Vec2 offset;
        int points;
        float area;
    } cases[] = {{{5, 5}, 4, 100}, {{0, 0}, 4, 100}, {{-15, 0}, 0, 0}, {{15, 15}, 4, 25}};
    for (const Case& c : cases) {
        ClipVertex in[4], out[8];
        for (int i = 0; i < 4; ++i) in[i] = {square[i].p + c.offset, square[i].uv};
        const int n = ClipPolygon(in, 4, rect, out);
        EXPECT_EQ(n, c.points) << c.offset.x << "," << c.offset.y;
        float area = 0;
        for (int i = 0; i < n; ++i) {
            const Vec2 a = out[i].p, b = out[(i + 1) % n].p;
            area += a.x * b.y - b.x * a.y;
        }
        EXPECT_NEAR(std::abs(area) * 0.5f, c.area, 1e-3f);
        for (int i = 0; i < n; ++i) {
            // uv follows position: u = (x - offset.x + 10) / 20.
            EXPECT_NEAR(out[i].uv.x, (out[i].p.x - c.offset.x + 10) / 20, 1e-4f);
            EXPECT_TRUE(rect.Contains(out[i].p));
        }
    }
    // A diamond cut by every side gives an octagon.
    const ClipVertex diamond[4] = {{{5, -3}, {}}, {{13, 5}, {}}, {{5, 13}, {}}, {{-3, 5}, {}}};
    ClipVertex out[8];
    EXPECT_EQ(ClipPolygon(diamond, 4, rect, out), 8);
}

TEST(UiPicture, ATextureShowsWholeInPlaceOfTheSpriteAndRoundPicturesKeepFacing) {
    Runtime rt;
    Scene& scene = rt.GetScene();
    GameObject* canvas = scene.CreateObject<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    GameObject* o = scene.CreateObject<RectTransform>("Picture", canvas);
    auto* rect = static_cast<RectTransform*>(o->GetTransform());
    rect->SetSizeDelta({200, 100});
    auto* image = o->AddComponent<UiImage>();
    Texture texture;
    image->texture = &texture;
    scene.FlushAwake();
    UiSystem ui;
    UiDrawList list;
    const Vec2 drawable{1080, 1920};
    ui.BuildDrawList(scene, list, drawable);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].texture, &texture);
    ASSERT_EQ(list.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(list.vertices[0].u, 0);
    EXPECT_FLOAT_EQ(list.vertices[2].u, 1);
    const auto width = [&] { return list.vertices[1].x - list.vertices[0].x; };
    EXPECT_FLOAT_EQ(width(), 200);
    // Turned 60 degrees about y: a flat picture squashes to half its width, a round one does not.
    rect->SetLocalEulerAngles({0, 60, 0});
    ui.BuildDrawList(scene, list, drawable);
    EXPECT_NEAR(width(), 100, 0.01f);
    image->faceCanvas = true;
    ui.BuildDrawList(scene, list, drawable);
    EXPECT_NEAR(width(), 200, 0.01f);
}
