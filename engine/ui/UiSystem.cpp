// The UI subsystem: font ownership and the frame's draw list; see UiSystem.h.
#include "engine/ui/UiSystem.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Runtime.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace Engine {
namespace {
// The matrix with its turn about x and y taken out: the element's scale and its turn about z
// (read from its up axis, which a turn about y leaves alone) on the canvas plane.
Mat4 FacingCanvas(const Mat4& m) {
    const Vec3 right(m[0]), up(m[1]);
    const float angle = std::atan2(-up.x, up.y);
    const float sx = glm::length(right), sy = glm::length(up);
    Mat4 out(1.0f);
    out[0] = Vec4(std::cos(angle) * sx, std::sin(angle) * sx, 0, 0);
    out[1] = Vec4(-std::sin(angle) * sy, std::cos(angle) * sy, 0, 0);
    out[2] = m[2];
    out[3] = m[3];
    return out;
}
}  // namespace

UiSystem::UiSystem() : fontPath(Font::DefaultPath) {}
UiSystem::~UiSystem() = default;

UiSystem* UiSystem::Current() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->Find<UiSystem>() : nullptr;
}

Font* UiSystem::DefaultFont() {
    if (!fontTried) {
        fontTried = true;
        font = Font::Load(fontPath);  // logs its own failure, once, since we never retry
    }
    return font.get();
}

void UiSystem::SetDefaultFontPath(std::string path) {
    fontPath = std::move(path);
    font.reset();
    fontTried = false;
}

void UiSystem::Draw(UiDrawList& list, bool prepare) {
    UiPainter painter(list);
    painter.SetFontSource(this);
    for (const UiItem& item : items) {
        if (item.alpha <= 0.0f) continue;
        painter.SetCanvas(item.canvasOrigin, item.canvasScale);
        painter.SetElement(
            item.graphic->faceCanvas ? FacingCanvas(item.rect->LayoutMatrix()) : item.rect->LayoutMatrix(),
            item.alpha);
        if (item.clipped) {
            const Vec2 o = item.canvasOrigin;
            const float s = item.canvasScale;
            painter.SetClip(true, {{o.x + item.clip.min.x * s, o.y - item.clip.max.y * s},
                                   {o.x + item.clip.max.x * s, o.y - item.clip.min.y * s}});
        } else {
            painter.SetClip(false);
        }
        if (prepare)
            item.graphic->Prepare(painter);
        else
            item.graphic->Emit(painter);
    }
}

void UiSystem::BuildDrawList(Scene& scene, UiDrawList& list, Vec2 drawableSize) {
    list.Clear();
    walker.Collect(scene, drawableSize, items);
    // Glyphs enter the atlas before anything is emitted, so a growing atlas cannot leave
    // earlier quads with stale texture coordinates.
    Draw(list, true);
    if (font && font->Overflowed()) {
        // More distinct glyphs than the largest atlas holds: start over with this frame's.
        font->Reset();
        Draw(list, true);
    }
    Draw(list, false);
}
}  // namespace Engine
