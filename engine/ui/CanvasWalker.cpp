// Flattening of the canvases into drawing order; see CanvasWalker.h.
#include "engine/ui/CanvasWalker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
// Works in two passes: the enabled canvases are gathered from the scene roots and sorted, then
// each is fitted and walked, appending to `items`. A canvas below root level is not looked for.
void CanvasWalker::Collect(Scene& scene, Vec2 drawableSize, std::vector<UiItem>& items,
                           GameObject* const* watched, bool* seen, int watchedCount) {
    items.clear();
    canvases.clear();
    watch = watched;
    watchSeen = seen;
    // If either pointer is null the count is zero, so neither this loop nor Walk touches the
    // arrays.
    watchCount = watched && seen ? watchedCount : 0;
    for (int i = 0; i < watchCount; ++i) watchSeen[i] = false;

    for (GameObject* root : scene.Roots()) {
        if (!root->ActiveInHierarchy() || root->IsDisposed()) continue;
        Canvas* canvas = root->GetComponent<Canvas>();
        if (!canvas || !canvas->IsEnabled() || !canvas->GetRectTransform()) continue;
        // Insertion keeps hierarchy order among equal sorting orders and allocates nothing
        // once the vector has grown.
        canvases.push_back(canvas);
        // The strict comparison stops at an equal order: roots with orders 5, 0, 0 end as 0, 0, 5,
        // the two zeros still in root order.
        for (std::size_t j = canvases.size() - 1;
             j > 0 && canvases[j - 1]->sortingOrder > canvas->sortingOrder; --j)
            std::swap(canvases[j], canvases[j - 1]);
    }
    for (Canvas* canvas : canvases) {
        // Must come before Walk, which reads world corners that depend on the canvas size.
        canvas->Fit(drawableSize);
        current.canvas = canvas;
        current.canvasScale = canvas->ScaleFactor(drawableSize);
        current.canvasOrigin = drawableSize * 0.5f;
        Walk(canvas->gameObject, Chain{1.0f, true, true, false, {}}, items);
    }
    watch = nullptr;
    watchSeen = nullptr;
    watchCount = 0;
}

void CanvasWalker::Walk(GameObject* object, const Chain& parentChain, std::vector<UiItem>& items) {
    // Skips the whole subtree, so watched objects below keep a false flag.
    if (!object->ActiveInHierarchy() || object->IsDisposed()) return;
    for (int i = 0; i < watchCount; ++i)
        if (watch[i] == object) watchSeen[i] = true;

    Chain chain = parentChain;
    object->ForEachComponent<CanvasGroup>([&chain](CanvasGroup* group) {
        if (!group->IsEnabled()) return;
        // Group switches restart here but the clip is kept. Under a parent alpha of 0.5, a group
        // of 0.8 gives 0.4, or 0.8 when it ignores its parents.
        if (group->ignoreParentGroups)
            chain =
                Chain{group->alpha, group->blocksRaycasts, group->interactable, chain.clipped, chain.clip};
        else {
            chain.alpha *= group->alpha;
            chain.blocks = chain.blocks && group->blocksRaycasts;
            chain.interactable = chain.interactable && group->interactable;
        }
    });
    // Only the object's own transform can be its box, and the transform knows its kind.
    RectTransform* rect = RectTransform::Of(object->GetTransform());
    if (rect) {
        if (auto* clip = object->GetComponent<RectClip>(); clip && clip->IsEnabled()) {
            Vec3 corners[4];
            rect->GetWorldCorners(corners);
            ClipRect own{Vec2(corners[0]), Vec2(corners[0])};
            // The clip is the axis-aligned bounds of the corners, so a rotated rectangle clips to
            // its larger enclosing box.
            for (const Vec3& c : corners) {
                own.min = glm::min(own.min, Vec2(c));
                own.max = glm::max(own.max, Vec2(c));
            }
            // Until `clipped` is set, `clip` is a zero rectangle, and intersecting with it would
            // wrongly cut everything.
            chain.clip = chain.clipped ? chain.clip.Intersect(own) : own;
            chain.clipped = true;
        }
        object->ForEachComponent<Graphic>([&](Graphic* graphic) {
            if (!graphic->IsEnabled()) return;
            UiItem item = current;
            item.graphic = graphic;
            item.rect = rect;
            item.alpha = chain.alpha;
            item.blocksRaycasts = chain.blocks;
            item.interactable = chain.interactable;
            item.clipped = chain.clipped;
            item.clip = chain.clip;
            items.push_back(item);
        });
    }
    const auto& children = object->Children();
    // Children follow their parent's graphics in the list, and get this chain even when the object
    // has no RectTransform.
    for (std::size_t i = 0; i < children.size(); ++i) Walk(children[i], chain, items);
}
}  // namespace Engine
