// Walks the active canvases of a scene in drawing order and flattens them into the list of
// graphics to draw and hit-test, with each one's group alpha and input switches resolved.
#pragma once
#include <vector>

#include "engine/core/Types.h"
#include "engine/ui/ClipRect.h"

namespace Engine {
class Canvas;
class GameObject;
class Graphic;
class RectTransform;
class Scene;

struct UiItem {
    Graphic* graphic;
    RectTransform* rect;
    Canvas* canvas;
    Vec2 canvasOrigin;  // the canvas centre in drawable pixels
    float canvasScale;  // drawable pixels per canvas unit
    float alpha;        // product of the canvas group chain
    bool blocksRaycasts;
    bool interactable;
    bool clipped;   // drawn and hit only inside `clip`
    ClipRect clip;  // canvas units
};

class CanvasWalker {
  public:
    // Fits every active root canvas to the drawable, then fills `items` in drawing order
    // (canvases by sortingOrder, then hierarchy order). Each object of `watched` met on an
    // active path under a canvas has its flag in `seen` set.
    void Collect(Scene& scene, Vec2 drawableSize, std::vector<UiItem>& items,
                 GameObject* const* watched = nullptr, bool* seen = nullptr, int watchedCount = 0);

  private:
    struct Chain {
        float alpha;
        bool blocks;
        bool interactable;
        bool clipped;
        ClipRect clip;
    };
    void Walk(GameObject* object, const Chain& chain, std::vector<UiItem>& items);

    std::vector<Canvas*> canvases;
    UiItem current{};
    GameObject* const* watch = nullptr;
    bool* watchSeen = nullptr;
    int watchCount = 0;
};
}  // namespace Engine
