// The UI subsystem: font ownership and the frame's draw list; see UiSystem.h.
#include "engine/ui/UiSystem.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace Engine {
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
        painter.SetElement(item.rect->LayoutMatrix(), item.alpha);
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
