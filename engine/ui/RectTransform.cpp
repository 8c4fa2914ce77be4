// Layout resolution for UI elements; see RectTransform.h.
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace Engine {
namespace {
// Asked on every layout step up the chain: the kind flag instead of a cast.
const RectTransform* ParentRect(const Transform& t) {
    return RectTransform::Of(t.Parent());
}
}  // namespace

void RectTransform::SetAnchoredPosition(Vec2 p) {
    anchoredPosition = p;
    MarkDirty();
}
void RectTransform::SetSizeDelta(Vec2 s) {
    sizeDelta = s;
    MarkDirty();
}
void RectTransform::SetAnchorMin(Vec2 a) {
    anchorMin = a;
    MarkDirty();
}
void RectTransform::SetAnchorMax(Vec2 a) {
    anchorMax = a;
    MarkDirty();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    MarkDirty();
}
void RectTransform::SetPivot(Vec2 p) {
    pivot = p;
    MarkDirty();
}

// Every layout step asks for the sizes up the chain. A change to the box or to any box above
// it bumps the version, so a size worked out at the current version is still the size.
Vec2 RectTransform::Size() const {
    if (sizeVersion == Version()) return size;
    const RectTransform* parent = ParentRect(*this);
    const Vec2 parentSize = parent ? parent->Size() : Vec2(0);
    size = (anchorMax - anchorMin) * parentSize + sizeDelta;
    sizeVersion = Version();
    return size;
}

void RectTransform::SetSize(Vec2 size) {
    const RectTransform* parent = ParentRect(*this);
    const Vec2 parentSize = parent ? parent->Size() : Vec2(0);
    SetSizeDelta(size - (anchorMax - anchorMin) * parentSize);
}

Vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect(*this);
    if (!parent) return Vec2(0);
    const Vec2 parentSize = parent->Size();
    const Vec2 parentMin = -parent->pivot * parentSize;
    const Vec2 lo = parentMin + anchorMin * parentSize;
    const Vec2 hi = parentMin + anchorMax * parentSize;
    return lo + (hi - lo) * pivot;
}

void RectTransform::Relayout(bool notify) const {
    auto* self = const_cast<RectTransform*>(this);
    const Vec2 ref = AnchorReference();
    const Vec2 local(localPosition);
    // A local position we did not write came from code moving the transform directly
    // (a tween on the position, a re-parent keeping the world pose): adopt it.
    if (local != writtenLocal) self->anchoredPosition = local - ref;
    const Vec2 target = ref + anchoredPosition;
    writtenLocal = target;
    if (target != local) {
        self->localPosition.x = target.x;
        self->localPosition.y = target.y;
        if (notify) {
            relayouting = true;
            self->MarkDirty();
            relayouting = false;
        }
    }
    layoutVersion = Version();
}

void RectTransform::EnsureLayout() const {
    // Objects are adopted without a change notification, so the first look at any element
    // of a chain resolves its ancestors first.
    if (const RectTransform* parent = ParentRect(*this)) parent->EnsureLayout();
    if (layoutVersion != Version()) Relayout(true);
}

void RectTransform::OnTransformChanged() {
    if (relayouting) return;
    // The world matrix is already marked stale and children are notified after us, so the
    // local position can be corrected in place.
    Relayout(false);
}

const Mat4& RectTransform::LayoutMatrix() const {
    EnsureLayout();
    return LocalToWorld();
}

void RectTransform::GetLocalCorners(Vec3 (&out)[4]) const {
    const Vec2 min = RectMin();
    const Vec2 max = min + Size();
    out[0] = {min.x, min.y, 0};
    out[1] = {min.x, max.y, 0};
    out[2] = {max.x, max.y, 0};
    out[3] = {max.x, min.y, 0};
}

void RectTransform::GetWorldCorners(Vec3 (&out)[4]) const {
    GetLocalCorners(out);
    const Mat4& m = LayoutMatrix();
    for (Vec3& c : out) c = Vec3(m * Vec4(c, 1));
}

bool RectTransform::ContainsCanvasPoint(Vec2 canvasPoint) const {
    const Mat4& m = LayoutMatrix();
    // The element's plane projected on the canvas: solve the 2x2 system of its x and y axes.
    const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    const float det = a * d - b * c;
    if (std::abs(det) < 1e-12f) return false;  // scaled to nothing
    const Vec2 rel = canvasPoint - Vec2(m[3][0], m[3][1]);
    const Vec2 local{(d * rel.x - b * rel.y) / det, (-c * rel.x + a * rel.y) / det};
    const Vec2 min = RectMin();
    const Vec2 max = min + Size();
    return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}
}  // namespace Engine
