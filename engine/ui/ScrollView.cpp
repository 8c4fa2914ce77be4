// Drag, fling and tweened scrolling of a viewport's content; see ScrollView.h.
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"

namespace Engine {
namespace {
// Below this a fling has died out (canvas units per second).
constexpr float kRestSpeed = 5.0f;
// A release this long after the last move is a stop, not a fling.
constexpr double kFlingWindow = 0.1;

void Bounds(const GameObject* object, Vec2& low, Vec2& high) {
    auto* rect = RectTransform::Of(object->GetTransform());
    if (!rect) return;
    Vec3 corners[4];
    rect->GetWorldCorners(corners);
    for (const Vec3& c : corners) {
        low = glm::min(low, Vec2(c));
        high = glm::max(high, Vec2(c));
    }
}
}  // namespace

Vec2 ScrollView::Axes(Vec2 v) const {
    return {horizontal ? v.x : 0.0f, vertical ? v.y : 0.0f};
}

Vec2 ScrollView::Position() const {
    return content ? content->AnchoredPosition() : Vec2(0);
}

void ScrollView::Limits(Vec2& min, Vec2& max) const {
    const Vec2 p = Position();
    min = max = p;
    auto* viewport = RectTransform::Of(gameObject->GetTransform());
    if (!content || !viewport) return;
    const float inf = std::numeric_limits<float>::infinity();
    Vec2 low(inf), high(-inf);
    for (const GameObject* child : content->gameObject->Children())
        if (child->ActiveSelf()) Bounds(child, low, high);
    if (!(low.x <= high.x)) return;  // nothing to scroll over
    Vec2 viewLow(inf), viewHigh(-inf);
    Bounds(gameObject, viewLow, viewHigh);
    // Moving the content by d moves every child by d: solve for the positions at which the
    // content's edges meet the viewport's (less the padding).
    if (horizontal) {
        max.x = p.x + (viewLow.x + padding - low.x);
        min.x = std::min(max.x, p.x + (viewHigh.x - padding - high.x));
    }
    if (vertical) {
        // Shorter than the viewport: the content stays at its top.
        min.y = p.y + (viewHigh.y - padding - high.y);
        max.y = std::max(min.y, p.y + (viewLow.y + padding - low.y));
    }
}

Vec2 ScrollView::MinPosition() const {
    Vec2 min, max;
    Limits(min, max);
    return min;
}

Vec2 ScrollView::MaxPosition() const {
    Vec2 min, max;
    Limits(min, max);
    return max;
}

Vec2 ScrollView::Clamp(Vec2 position) const {
    Vec2 min, max;
    Limits(min, max);
    return glm::clamp(position, min, max);
}

void ScrollView::StopMovement() {
    velocity = Vec2(0);
    wheeling = false;
    if (TweenManager* tweens = TweenManager::Current()) tweens->KillByTarget(this);
}

void ScrollView::SetPosition(Vec2 position) {
    StopMovement();
    if (content) content->SetAnchoredPosition(Clamp(position));
}

void ScrollView::ScrollTo(Vec2 position, float seconds, Ease ease) {
    StopMovement();
    if (!content) return;
    const Vec2 target = Clamp(position);
    TweenManager* tweens = TweenManager::Current();
    if (!tweens || seconds <= 0) {
        content->SetAnchoredPosition(target);
        return;
    }
    RectTransform* moved = content;
    tweens
        ->To<Vec2>([moved] { return moved->AnchoredPosition(); },
                   [moved](Vec2 v) { moved->SetAnchoredPosition(v); }, target, seconds)
        ->SetEase(ease)
        .SetTarget(this)
        .SetUpdate(TimeKind::Real);
}

void ScrollView::OnDrag(const PointerEventData& data) {
    if (!content) return;
    const double now = Runtime::Current().time.unscaledTime;
    if (!dragging) {
        StopMovement();
        dragging = true;
        clickCancelled = false;
        travelled = Vec2(0);
        lastDragTime = now;
    }
    const Vec2 delta = Axes(data.delta);
    travelled += glm::abs(delta);
    if (!clickCancelled && travelled.x + travelled.y > clickSlop) {
        clickCancelled = true;
        if (UiEventSystem* events = UiEventSystem::Current()) events->CancelClick();
    }
    const Vec2 before = Position();
    content->SetAnchoredPosition(Clamp(before + delta));
    // The fling speed follows the last moves, smoothed over the frames they came in.
    const float dt = static_cast<float>(std::max(now - lastDragTime, 1.0 / 120.0));
    velocity = velocity * 0.5f + (delta / dt) * 0.5f;
    lastDragTime = now;
}

void ScrollView::OnEndDrag(const PointerEventData&) {
    dragging = false;
    const double now = Runtime::Current().time.unscaledTime;
    if (now - lastDragTime > kFlingWindow) velocity = Vec2(0);
}

void ScrollView::OnScroll(const PointerEventData& data) {
    if (!content || dragging) return;
    // Turning the wheel away from the player shows what lies above, as in any list.
    const Vec2 step = Axes(Vec2(data.scrollDelta.x, -data.scrollDelta.y) * wheelStep);
    const double now = Runtime::Current().time.unscaledTime;
    const bool gliding = wheeling && now < wheelUntil;
    const Vec2 target = Clamp((gliding ? wheelTarget : Position()) + step);
    ScrollTo(target, wheelGlide, Ease::OutSine);
    wheelTarget = target;
    wheelUntil = now + wheelGlide;
    wheeling = true;
}

void ScrollView::LateUpdate() {
    if (dragging || !content) return;
    const float speed = std::abs(velocity.x) + std::abs(velocity.y);
    if (speed < kRestSpeed) {
        velocity = Vec2(0);
        return;
    }
    const float dt = Runtime::Current().time.unscaledDeltaTime;
    const Vec2 wanted = Position() + velocity * dt;
    const Vec2 kept = Clamp(wanted);
    content->SetAnchoredPosition(kept);
    // Meeting a limit ends the fling along that axis.
    if (kept.x != wanted.x) velocity.x = 0;
    if (kept.y != wanted.y) velocity.y = 0;
    velocity *= std::exp(-decay * dt);
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}
}  // namespace Engine
