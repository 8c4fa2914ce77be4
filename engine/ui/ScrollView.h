// A scrolling viewport: dragging anywhere inside moves its content along the allowed axes,
// within limits taken from the content's children (the content never leaves a gap at either
// end), with a little inertia after a fling and tweened scrolls to a target. A drag past a few
// units turns the press into a scroll, so the tile it started on is not clicked. A mouse wheel
// over the viewport glides the content a fixed step per notch.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"
#include "engine/tween/Ease.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {
class RectTransform;

class ScrollView : public Behaviour, public IDragHandler, public IEndDragHandler, public IScrollHandler {
  public:
    RectTransform* content = nullptr;  // a child of the viewport; its anchored position scrolls
    bool horizontal = false;
    bool vertical = true;
    float padding = 0;         // room kept between the content's outer children and the viewport edge
    float decay = 5.0f;        // how fast a fling slows down, per second
    float clickSlop = 24.0f;   // canvas units of drag after which the press no longer clicks
    float wheelStep = 140.0f;  // canvas units per wheel notch
    float wheelGlide = 0.15f;  // seconds a wheel scroll takes to arrive

    // The content's anchored position now, and the range it may take.
    Vec2 Position() const;
    Vec2 MinPosition() const;
    Vec2 MaxPosition() const;
    // Moves the content at once, kept within the limits; any scroll in progress stops.
    void SetPosition(Vec2 position);
    // Glides the content to `position` (within the limits) over `seconds` of real time; a drag
    // takes over from it.
    void ScrollTo(Vec2 position, float seconds, Ease ease = Ease::OutSine);
    // Ends a fling or a tweened scroll where the content is.
    void StopMovement();
    bool IsDragging() const { return dragging; }
    Vec2 Velocity() const { return velocity; }

    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    // The limits for the content's current children, given where the content is now.
    void Limits(Vec2& min, Vec2& max) const;
    Vec2 Clamp(Vec2 position) const;
    Vec2 Axes(Vec2 v) const;

    Vec2 velocity{0};
    Vec2 travelled{0};
    double lastDragTime = 0;
    bool dragging = false;
    bool clickCancelled = false;
    // Where a wheel scroll under way is going, so quick notches add up.
    Vec2 wheelTarget{0};
    double wheelUntil = 0;
    bool wheeling = false;
};
}  // namespace Engine
