// Pointer input through Input into the UI event system: hit testing, hover, press, click,
// select, canvas groups and the handler search up the hierarchy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiImage.h"

using namespace Engine;

namespace {
using Log = std::vector<std::string>;

// Feeds pointer samples through Input into the UI event system and checks which objects receive
// which events, and in what order. The handler components append "name.event" to one log shared by
// the fixture, so a single comparison covers several objects. Pointer only queues a sample; Frame
// wakes new objects, starts the input frame and has the event system work through the queued
// samples in order. Several samples may therefore fall into one frame, while hover, press and
// selection carry over from one frame to the next.
struct Recorder : Behaviour,
                  IPointerEnterHandler,
                  IPointerExitHandler,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  ISelectHandler,
                  IDragHandler {
    Log* log = nullptr;
    // The log pointer has to be set before the first event arrives; Record does that right after
    // adding the component.
    void Note(const char* what) { log->push_back(gameObject->name + "." + what); }
    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnSelect(const PointerEventData&) override { Note("select"); }
    void OnDrag(const PointerEventData&) override { Note("drag"); }
};

// Takes clicks but no presses, so a test can tell the search for a click handler from the search
// for a down handler.
struct ClickOnly : Behaviour, IPointerClickHandler {
    Log* log = nullptr;
    void OnPointerClick(const PointerEventData&) override { log->push_back(gameObject->name + ".click"); }
};

struct Events : ::testing::Test {
    Log log;  // outlives the runtime
    Runtime rt;
    Scene& scene = rt.GetScene();
    Input input;
    UiEventSystem events;
    // Half the design size: a canvas unit is half a pixel, so the tests also exercise the
    // conversion between the two.
    Vec2 drawable{540, 960};
    GameObject* canvas = MakeCanvas("Canvas", 0);

    GameObject* MakeCanvas(const char* name, int order) {
        GameObject* c = scene.CreateObject<RectTransform>(name);
        c->AddComponent<Canvas>()->sortingOrder = order;
        c->AddComponent<CanvasScaler>();
        return c;
    }
    // The image is what makes the box a target for the pointer. The position is relative to the
    // parent's centre.
    GameObject* Box(const char* name, GameObject* parent, Vec2 position, Vec2 size = {200, 200}) {
        GameObject* o = scene.CreateObject<RectTransform>(name, parent);
        auto* r = static_cast<RectTransform*>(o->GetTransform());
        r->SetAnchoredPosition(position);
        r->SetSizeDelta(size);
        o->AddComponent<UiImage>();
        return o;
    }
    Recorder* Record(GameObject* o) {
        auto* r = o->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }
    // One frame in which the pointer visits the given canvas points.
    void Pointer(Vec2 canvasPoint, bool down) {
        input.SetPointer(UiEventSystem::CanvasToPixels(canvasPoint, drawable), down);
    }
    // The order matters: objects are woken before they can be hit, and BeginFrame makes the queued
    // samples current before Process reads them.
    void Frame() {
        scene.FlushAwake();
        input.BeginFrame();
        events.Process(scene, input, drawable);
    }
    // Press and release land in the same frame, so a tap shorter than a frame has to deliver all
    // its events too.
    void Tap(Vec2 at) {
        Pointer(at, true);
        Pointer(at, false);
        Frame();
    }
};
}  // namespace

TEST_F(Events, TopmostTargetWinsByHierarchyThenSortingOrder) {
    GameObject* back = Box("back", canvas, {0, 0});
    GameObject* front = Box("front", canvas, {100, 0});
    GameObject* child = Box("child", back, {-50, 0}, {50, 50});
    // The back box spans -100 to 100 and the front one 0 to 200, so both cover x = 50.
    EXPECT_EQ(events.RaycastTop(scene, {50, 0}), front);   // later sibling is on top
    EXPECT_EQ(events.RaycastTop(scene, {-50, 0}), child);  // children draw over parents
    EXPECT_EQ(events.RaycastTop(scene, {-90, 0}), back);
    EXPECT_EQ(events.RaycastTop(scene, {400, 0}), nullptr);

    // A canvas made first but sorted higher covers the one below.
    GameObject* overlay = MakeCanvas("Overlay", 5);
    scene.FlushAwake();
    GameObject* popup = Box("popup", overlay, {0, 0}, {50, 50});
    EXPECT_EQ(events.RaycastTop(scene, {0, 0}), popup);
    // The front box still draws but no longer stops the pointer, and x = 150 lies beyond the right
    // edge of the back box.
    front->GetComponent<UiImage>()->raycastTarget = false;
    EXPECT_EQ(events.RaycastTop(scene, {150, 0}), nullptr);
    overlay->SetActive(false);
    EXPECT_EQ(events.RaycastTop(scene, {0, 0}), back);
}

TEST_F(Events, EnterAndExitFollowTheHoveredObject) {
    Record(Box("a", canvas, {-200, 0}));
    Record(Box("b", canvas, {200, 0}));
    // The second point is still inside the first box and must add no event; the last lies in the
    // gap between the two boxes.
    for (Vec2 p : {Vec2(-200, 0), Vec2(-190, 10), Vec2(200, 0), Vec2(0, 0)}) {
        Pointer(p, false);
        Frame();
    }
    EXPECT_EQ(log, (Log{"a.enter", "a.exit", "b.enter", "b.exit"}));
    EXPECT_FALSE(events.IsPointerOverUi());
}

TEST_F(Events, ClickNeedsTheReleaseOverThePressedObject) {
    Record(Box("a", canvas, {-200, 0}));
    Record(Box("b", canvas, {200, 0}));
    Tap({-200, 0});
    // Selection follows the press, and the click comes after the release.
    EXPECT_EQ(log, (Log{"a.enter", "a.down", "a.select", "a.up", "a.click"}));

    log.clear();
    Pointer({-200, 0}, true);
    Pointer({200, 0}, true);
    Pointer({200, 0}, false);
    Frame();
    // The object is already hovered and selected, so there is no enter or select. The drag and the
    // release go to the pressed object although the pointer is over the other one, which gets no
    // press or click.
    EXPECT_EQ(log, (Log{"a.down", "a.exit", "b.enter", "a.drag", "a.up"}));

    log.clear();  // leaving and coming back before the release still clicks
    Pointer({-200, 0}, true);
    Pointer({0, 0}, true);
    Pointer({-200, 0}, true);
    Pointer({-200, 0}, false);
    Frame();
    // Each move while held gives one drag, after the exit or enter it causes. The release at the
    // same point adds none, and only its position decides the click.
    EXPECT_EQ(log, (Log{"b.exit", "a.enter", "a.down", "a.exit", "a.drag", "a.enter", "a.drag", "a.up",
                        "a.click"}));
}

TEST_F(Events, HeldPointerKeepsItsPressedTargetAcrossFrames) {
    GameObject* a = Box("a", canvas, {-200, 0});
    Record(a);
    Record(Box("b", canvas, {200, 0}));
    Pointer({-200, 0}, true);
    Frame();
    Pointer({200, 0}, true);
    Frame();
    EXPECT_EQ(events.Pressed(), a);
    // No new sample was queued, and an idle frame must not end the press.
    Frame();  // no events: still held
    EXPECT_EQ(events.Pressed(), a);
    Pointer({200, 0}, false);
    Frame();
    EXPECT_EQ(events.Pressed(), nullptr);
    EXPECT_EQ(log, (Log{"a.enter", "a.down", "a.select", "a.exit", "b.enter", "a.drag", "a.up"}));
}

TEST_F(Events, CanvasGroupsLetThroughOrSwallowThePointer) {
    struct GroupCase {
        const char* name;
        bool blocksRaycasts, interactable, ignoreParent;
        const char* hit;  // RaycastTop's answer
        Log received;
    };
    // The two boxes are the same size and in the same place. A group that does not block lets the
    // pointer through to the lower box; one that is not interactable still stops it, so neither
    // box receives anything. In the last case the group on the upper box itself ignores the
    // panel's settings.
    const GroupCase cases[] = {
        {"plain group", true, true, false, "top", {"top.down", "top.up", "top.click"}},
        {"transparent to the pointer",
         false,
         true,
         false,
         "below",
         {"below.down", "below.up", "below.click"}},
        {"non-interactable", true, false, false, "top", {}},
        {"child resets the chain", false, false, true, "top", {"top.down", "top.up", "top.click"}},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroying only marks the canvas; the flush disposes of it. Without both, the boxes of
        // the previous case would still lie under the pointer. The event system is kept, so it
        // also has to cope with its old hovered object going away.
        scene.Destroy(canvas);
        scene.FlushDisposal();
        canvas = MakeCanvas("Canvas", 0);
        ClickOnly* below = Box("below", canvas, {0, 0})->AddComponent<ClickOnly>();
        below->log = &log;
        GameObject* panel = scene.CreateObject<RectTransform>("panel", canvas);
        auto* group = panel->AddComponent<CanvasGroup>();
        group->blocksRaycasts = c.blocksRaycasts;
        group->interactable = c.interactable;
        GameObject* top = Box("top", panel, {0, 0});
        if (c.ignoreParent) top->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
        auto* r = top->AddComponent<ClickOnly>();
        r->log = &log;
        // Down and up handlers too, so the case shows every event that arrives.
        struct DownUp : Behaviour, IPointerDownHandler, IPointerUpHandler {
            Log* log;
            void OnPointerDown(const PointerEventData&) override {
                log->push_back(gameObject->name + ".down");
            }
            void OnPointerUp(const PointerEventData&) override { log->push_back(gameObject->name + ".up"); }
        };
        top->AddComponent<DownUp>()->log = &log;
        below->gameObject->AddComponent<DownUp>()->log = &log;
        scene.FlushAwake();

        log.clear();
        EXPECT_EQ(events.RaycastTop(scene, {0, 0})->name, c.hit);
        Tap({0, 0});
        // Holds for the non-interactable case as well: the pointer is over the UI even when no
        // handler may react.
        EXPECT_TRUE(events.IsPointerOverUi());
        // Handlers on one object run in component order: click comes from ClickOnly first.
        Log sorted = log;
        // Both lists are sorted, so the case checks which events arrived and not their order.
        std::sort(sorted.begin(), sorted.end());
        Log want = c.received;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(sorted, want);
    }
}

TEST_F(Events, EventsGoToTheNearestHandlerUpTheHierarchy) {
    GameObject* button = Box("button", canvas, {0, 0});
    Record(button);
    GameObject* label = Box("label", button, {0, 0}, {100, 40});
    GameObject* icon = Box("icon", label, {0, 0}, {20, 20});
    Recorder* off = Record(icon);
    // The icon is the topmost hit, but the search passes its disabled recorder and the label,
    // which has no handler, and ends at the button.
    off->SetEnabled(false);  // a disabled handler does not count
    Tap({0, 0});
    EXPECT_EQ(log, (Log{"button.enter", "button.down", "button.select", "button.up", "button.click"}));
    // Hovered names the object whose handler was found, not the icon directly under the pointer.
    EXPECT_EQ(events.Hovered(), button);

    // A click handler nearer than the down handler takes the press and the click.
    log.clear();
    label->AddComponent<ClickOnly>()->log = &log;
    scene.FlushAwake();
    Tap({0, 0});
    // Down and click are searched for separately: the label has no down handler, so the press and
    // release still go to the button. The button is already hovered and selected, so neither event
    // repeats.
    EXPECT_EQ(log, (Log{"button.down", "button.up", "label.click"}));
}

TEST_F(Events, SelectionChangesOnlyWhenAnotherObjectIsPressed) {
    Record(Box("a", canvas, {-200, 0}));
    Record(Box("b", canvas, {200, 0}));
    Tap({-200, 0});
    Tap({-200, 0});
    Tap({200, 0});
    Log selects;
    // Taps log other events too, so only the selections are kept. The second tap on the same
    // object must not add one.
    for (const auto& e : log)
        if (e.ends_with(".select")) selects.push_back(e);
    EXPECT_EQ(selects, (Log{"a.select", "b.select"}));
}

TEST_F(Events, ObjectsThatGoAwayWhileHoveredOrPressedAreForgotten) {
    GameObject* a = Box("a", canvas, {0, 0});
    Record(a);
    Pointer({0, 0}, true);
    Frame();
    // Switched off while held: the release that follows must bring no up, click or exit.
    a->SetActive(false);
    Pointer({0, 0}, false);
    Frame();
    EXPECT_EQ(log, (Log{"a.enter", "a.down", "a.select"}));
    EXPECT_EQ(events.Pressed(), nullptr);
    EXPECT_EQ(events.Hovered(), nullptr);

    // Disposed of for good: nothing may touch it again.
    a->SetActive(true);
    Pointer({0, 0}, true);
    Frame();
    // Destroyed in the middle of a press, when the event system has it as hovered, pressed and
    // selected. All three have to be dropped, or the next samples would use a deleted object.
    scene.Destroy(a);
    scene.FlushDisposal();
    Pointer({10, 0}, true);
    Pointer({10, 0}, false);
    Frame();
    EXPECT_EQ(events.Pressed(), nullptr);
    EXPECT_EQ(events.Selected(), nullptr);
}

TEST_F(Events, SelectableClickRespectsInteractableAndGroups) {
    GameObject* panel = scene.CreateObject<RectTransform>("panel", canvas);
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* button = Box("button", panel, {0, 0})->AddComponent<Selectable>();
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    Tap({0, 0});
    button->interactable = false;
    Tap({0, 0});
    // Switched back on so that only the group can refuse the third tap.
    button->interactable = true;
    group->interactable = false;
    // The answer combines the component's own flag with the groups above it.
    EXPECT_FALSE(button->IsInteractable());
    Tap({0, 0});
    // Only the first of the three taps counts.
    EXPECT_EQ(clicks, 1);
}

TEST(UiEventSystemMapping, PixelsAndCanvasUnitsRoundTrip) {
    struct M {
        Vec2 drawable, canvas, pixels;
    };
    // Canvas coordinates start at the centre with y up, pixels at the top left with y down. For
    // 1920 x 1080 the scale is 0.5625, so x = -540 lands at 960 - 303.75 = 656.25 and y = 960 at
    // the top edge.
    const M cases[] = {
        {{540, 960}, {0, 0}, {270, 480}},
        {{540, 960}, {540, 960}, {540, 0}},
        {{1080, 1920}, {-540, -960}, {0, 1920}},
        {{1920, 1080}, {-540, 960}, {960 - 540 * 0.5625f, 0}},  // wide: letter-boxed sideways
        {{1080, 1080}, {0, -960}, {540, 1080}},
    };
    for (const M& m : cases) {
        const Vec2 px = UiEventSystem::CanvasToPixels(m.canvas, m.drawable);
        EXPECT_NEAR(px.x, m.pixels.x, 1e-3f);
        EXPECT_NEAR(px.y, m.pixels.y, 1e-3f);
        // Starts from the table's pixels and not from the result above, so matching errors in the
        // two directions cannot cancel out.
        const Vec2 back = UiEventSystem::PixelsToCanvas(m.pixels, m.drawable);
        EXPECT_NEAR(back.x, m.canvas.x, 1e-3f);
        EXPECT_NEAR(back.y, m.canvas.y, 1e-3f);
    }
}
