// Turns the frame's pointer events into UI events: the topmost raycast target under the
// pointer decides; enter/exit follow the hovered handler, a press keeps its target until the
// pointer goes up, a click needs the up over the object that got the down, and the down
// selects the nearest select handler.
#pragma once
#include <vector>

#include "engine/core/Types.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {
class GameObject;
class Input;
class Scene;

class UiEventSystem {
  public:
    // The provided event system, else the one a provided UiSystem owns; nullptr when neither.
    static UiEventSystem* Current();

    // Consumes the input's pointer events of this frame, in order, on the current scene.
    void Process(Input& input, Vec2 drawableSize);
    void Process(Scene& scene, const Input& input, Vec2 drawableSize);

    // The object of the topmost raycast target at a canvas point (each canvas hit-tests the
    // point in its own units), nullptr over nothing. Blocking-only targets count as hits.
    GameObject* RaycastTop(Vec2 canvasPoint);
    GameObject* RaycastTop(Scene& scene, Vec2 canvasPoint);
    // Whether the pointer, where it was last seen, is over a raycast target.
    bool IsPointerOverUi() const { return overUi; }

    // Design-resolution mapping used by every scaled canvas: canvas units, y up, origin at
    // the centre; drawable pixels, y down, origin top-left.
    static Vec2 PixelsToCanvas(Vec2 pixels, Vec2 drawableSize);
    static Vec2 CanvasToPixels(Vec2 canvasPoint, Vec2 drawableSize);

    GameObject* Hovered() const { return hovered; }
    GameObject* Pressed() const { return pressed; }
    GameObject* Selected() const { return selected; }
    // Forgets hover, press and selection without sending anything (the scene went away).
    void Reset();
    // The press under way ends without a click: a drag has become a scroll.
    void CancelClick() { clickCancelled = true; }

  private:
    struct Hit {
        GameObject* object = nullptr;
        bool delivers = false;  // false when a non-interactable group caught the pointer
    };
    Hit RaycastPixels(Vec2 pixels) const;
    void Refresh(Scene& scene);
    void Hover(const Hit& hit, PointerEventData& data);
    void Down(const Hit& hit, PointerEventData& data);
    void Up(const Hit& hit, PointerEventData& data);
    void Drag(PointerEventData& data);
    void Select(GameObject* target, PointerEventData& data);

    CanvasWalker walker;
    std::vector<UiItem> items;
    GameObject* hovered = nullptr;
    GameObject* pressed = nullptr;
    GameObject* pressRaw = nullptr;  // the graphic's object the press started on (drag source)
    GameObject* selected = nullptr;
    Vec2 drawable{Canvas::DesignResolution};
    Vec2 lastPosition{0};
    Vec2 lastPixels{0};
    bool seenPointer = false;
    bool held = false;
    bool dragged = false;         // the press under way has moved
    bool clickCancelled = false;  // the press under way will not click
    bool overUi = false;
};
}  // namespace Engine
