// Pointer events to UI handlers; see UiEventSystem.h.
#include "engine/ui/UiEventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {
// Hit-tests pointer input against the collected UI items and delivers each resulting event to the
// nearest object, from the hit upwards, that has an active handler for it. For each pointer event
// Process calls Refresh, RaycastPixels and Hover, then Down, Drag or Up. The hovered, pressed,
// pressRaw and selected pointers outlive a frame, so Refresh must run before they are used, to
// drop those no longer in the UI. Down starts a press and resets dragged and clickCancelled; Drag
// and Up act only on a press under way.
template <typename I>
bool Handles(const GameObject* o) {
    for (Behaviour* b : o->Behaviours())
        if (b->IsActiveAndEnabled() && dynamic_cast<I*>(b)) return true;
    return false;
}

// Walks towards the root and stops at the first object handling either interface. Objects whose
// matching behaviours are all inactive are passed over; the result is null when none handles it.
template <typename I, typename J = I>
GameObject* Nearest(GameObject* from) {
    for (GameObject* o = from; o; o = o->Parent())
        if (Handles<I>(o) || Handles<J>(o)) return o;
    return nullptr;
}

// Every active handler on the object gets the event; indices, because a handler may add
// components while we are going through them.
template <typename I, typename F>
void Send(GameObject* target, F&& call) {
    // Lets callers pass the result of Nearest without checking it.
    if (!target) return;
    const auto& behaviours = target->Behaviours();
    // The size is read again on each pass, so a handler appended during the loop also gets the
    // event, and one disabled by an earlier handler is skipped.
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        Behaviour* b = behaviours[i];
        if (!b->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<I*>(b)) call(*h);
    }
}
}  // namespace

UiEventSystem* UiEventSystem::Current() {
    Runtime* rt = Runtime::TryCurrent();
    if (!rt) return nullptr;
    if (auto* own = rt->Find<UiEventSystem>()) return own;
    if (auto* ui = rt->Find<UiSystem>()) return &ui->Events();
    return nullptr;
}

// The smaller ratio is used so the whole design area fits. In an 800 by 600 drawable with a scale
// of 2, pixel (500, 200) maps to ((500 - 400) / 2, (300 - 200) / 2) = (50, 50).
Vec2 UiEventSystem::PixelsToCanvas(Vec2 px, Vec2 drawable) {
    const float s =
        std::min(drawable.x / Canvas::DesignResolution.x, drawable.y / Canvas::DesignResolution.y);
    // Written as a negation so that NaN is rejected along with zero, before the division.
    if (!(s > 0)) return Vec2(0);
    return {(px.x - drawable.x * 0.5f) / s, (drawable.y * 0.5f - px.y) / s};
}

Vec2 UiEventSystem::CanvasToPixels(Vec2 p, Vec2 drawable) {
    const float s =
        std::min(drawable.x / Canvas::DesignResolution.x, drawable.y / Canvas::DesignResolution.y);
    return {drawable.x * 0.5f + p.x * s, drawable.y * 0.5f - p.y * s};
}

// Clearing seenPointer makes the next event report a zero delta and stops the idle hover update
// until then.
void UiEventSystem::Reset() {
    hovered = pressed = pressRaw = selected = nullptr;
    held = false;
    overUi = false;
    seenPointer = false;
}

void UiEventSystem::Refresh(Scene& scene) {
    // What we remember may have been deactivated or disposed of since; an object no longer on
    // an active path under a canvas is forgotten without being touched.
    GameObject* const watched[4] = {hovered, pressed, pressRaw, selected};
    bool seen[4];
    walker.Collect(scene, drawable, items, watched, seen, 4);
    // No exit or deselect is sent for a forgotten object. If pressed is dropped, the later Up
    // sends neither an up nor a click.
    if (!seen[0]) hovered = nullptr;
    if (!seen[1]) pressed = nullptr;
    if (!seen[2]) pressRaw = nullptr;
    if (!seen[3]) selected = nullptr;
}

// Items are searched from the last, which is topmost, to the first. A hit inside a
// non-interactable group still ends the search, with delivers false, so it shields what lies
// beneath.
UiEventSystem::Hit UiEventSystem::RaycastPixels(Vec2 px) const {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->blocksRaycasts || !it->graphic->raycastTarget) continue;
        // Each item's own canvas origin and scale are applied, since canvases may be scaled
        // differently; y is flipped to point up.
        const Vec2 p{(px.x - it->canvasOrigin.x) / it->canvasScale,
                     (it->canvasOrigin.y - px.y) / it->canvasScale};
        if (it->clipped && !it->clip.Contains(p)) continue;
        if (it->rect->ContainsCanvasPoint(p)) return {it->graphic->gameObject, it->interactable};
    }
    return {};
}

GameObject* UiEventSystem::RaycastTop(Vec2 canvasPoint) {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? RaycastTop(rt->GetScene(), canvasPoint) : nullptr;
}

// The same search for a point already in canvas units, without regard to interactability. The
// items are collected for the drawable size of the last Process call, or the design resolution
// before the first.
GameObject* UiEventSystem::RaycastTop(Scene& scene, Vec2 canvasPoint) {
    Refresh(scene);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->blocksRaycasts || !it->graphic->raycastTarget) continue;
        if (it->clipped && !it->clip.Contains(canvasPoint)) continue;
        if (it->rect->ContainsCanvasPoint(canvasPoint)) return it->graphic->gameObject;
    }
    return nullptr;
}

void UiEventSystem::Process(Input& input, Vec2 drawableSize) {
    if (Runtime* rt = Runtime::TryCurrent()) Process(rt->GetScene(), input, drawableSize);
}

void UiEventSystem::Process(Scene& scene, const Input& input, Vec2 drawableSize) {
    drawable = drawableSize;
    const auto& events = input.Events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const PointerEvent ev = events[i];
        // Handlers of the previous event may have changed the UI: hit-test what is there now.
        Refresh(scene);
        const Hit hit = RaycastPixels(ev.position);
        PointerEventData data;
        data.pixelPosition = ev.position;
        data.position = PixelsToCanvas(ev.position, drawableSize);
        // The first event has no earlier position to compare with, so its delta is zero.
        data.delta = seenPointer ? data.position - lastPosition : Vec2(0);
        data.rawTarget = hit.object;
        seenPointer = true;
        lastPosition = data.position;
        lastPixels = ev.position;
        overUi = hit.object != nullptr;

        // Hover precedes the press, so an object gets its enter before its down even when the
        // pointer first appears with a Down.
        Hover(hit, data);
        switch (ev.kind) {
            case PointerEvent::Move:
                if (held) Drag(data);
                break;
            case PointerEvent::Down:
                // The empty hit ends the old press with an up but cannot produce a click.
                if (held) Up(Hit{}, data);  // a lost release: close the old press first
                Down(hit, data);
                break;
            case PointerEvent::Up:
                Up(hit, data);
                break;
        }
    }
    if (input.Wheel() != Vec2(0)) {
        // The wheel acts where the pointer is, pressed or not.
        Refresh(scene);
        const Vec2 pixels = input.PointerPosition();
        const Hit hit = RaycastPixels(pixels);
        PointerEventData data;
        data.pixelPosition = pixels;
        data.position = PixelsToCanvas(pixels, drawableSize);
        data.rawTarget = hit.object;
        data.scrollDelta = input.Wheel();
        // A non-interactable group swallows the wheel instead of passing it to what lies below.
        if (hit.delivers && hit.object)
            Send<IScrollHandler>(Nearest<IScrollHandler>(hit.object),
                                 [&](IScrollHandler& h) { h.OnScroll(data); });
    }
    if (events.empty() && seenPointer) {
        // The UI may move under a pointer that stays still.
        Refresh(scene);
        const Hit hit = RaycastPixels(lastPixels);
        PointerEventData data;
        data.pixelPosition = lastPixels;
        data.position = lastPosition;
        data.rawTarget = hit.object;
        overUi = hit.object != nullptr;
        Hover(hit, data);
    }
}

void UiEventSystem::Hover(const Hit& hit, PointerEventData& data) {
    // Moving between two children of one handler yields the same target, so no exit or enter is
    // sent.
    GameObject* target =
        hit.delivers && hit.object ? Nearest<IPointerEnterHandler, IPointerExitHandler>(hit.object) : nullptr;
    data.pointerPress = pressed;
    if (target == hovered) {
        data.pointerEnter = hovered;
        return;
    }
    GameObject* old = hovered;
    // Set before sending, so a handler that asks for Hovered() sees the new target, even during
    // the exit.
    hovered = target;
    data.pointerEnter = target;
    Send<IPointerExitHandler>(old, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    Send<IPointerEnterHandler>(target, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void UiEventSystem::Down(const Hit& hit, PointerEventData& data) {
    // Set even over nothing or a blocked group, so that the matching Up is still accepted.
    held = true;
    dragged = false;
    clickCancelled = false;
    pressRaw = hit.delivers ? hit.object : nullptr;
    // The click handler counts too: an object with only a click handler becomes pressed, while the
    // down event itself may go to an ancestor.
    pressed = pressRaw ? Nearest<IPointerDownHandler, IPointerClickHandler>(pressRaw) : nullptr;
    data.pointerPress = pressed;
    if (pressRaw) {
        GameObject* downTarget = Nearest<IPointerDownHandler>(pressRaw);
        Send<IPointerDownHandler>(downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    }
    // Pressing where no select handler is found clears the selection.
    Select(pressRaw ? Nearest<ISelectHandler>(pressRaw) : nullptr, data);
}

void UiEventSystem::Up(const Hit& hit, PointerEventData& data) {
    if (!held) return;
    held = false;
    // The press state is cleared before any event goes out, so handlers see Pressed() as null. The
    // order sent is end drag, up, click.
    GameObject* wasPressed = pressed;
    GameObject* dragSource = dragged ? pressRaw : nullptr;
    data.pointerPress = wasPressed;
    pressed = nullptr;
    pressRaw = nullptr;
    if (dragSource)
        Send<IEndDragHandler>(Nearest<IEndDragHandler>(dragSource),
                              [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // A press that found no down or click handler ends here, after any end drag.
    if (!wasPressed) return;
    Send<IPointerUpHandler>(Nearest<IPointerUpHandler>(wasPressed),
                            [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // A click needs the release over the very object that took the press.
    const bool over = !clickCancelled && hit.delivers && hit.object &&
                      Nearest<IPointerDownHandler, IPointerClickHandler>(hit.object) == wasPressed;
    if (over)
        Send<IPointerClickHandler>(Nearest<IPointerClickHandler>(wasPressed),
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

// Events go to the drag handler above the starting graphic, wherever the pointer is now. Any Move
// during a press counts as a drag, whatever its distance.
void UiEventSystem::Drag(PointerEventData& data) {
    if (!pressRaw) return;
    dragged = true;
    data.pointerPress = pressed;
    Send<IDragHandler>(Nearest<IDragHandler>(pressRaw), [&](IDragHandler& h) { h.OnDrag(data); });
}

void UiEventSystem::Select(GameObject* target, PointerEventData& data) {
    // Selection changes only when another object is pressed, as with a focus: pressing the
    // selected button again does not select it again.
    if (target == selected) return;
    GameObject* old = selected;
    // Updated before the events, so Selected() already returns the new object while the old one is
    // being deselected.
    selected = target;
    Send<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    Send<ISelectHandler>(target, [&](ISelectHandler& h) { h.OnSelect(data); });
}
}  // namespace Engine
