// What the UI event system tells a handler about the pointer, and the handler interfaces a
// behaviour implements to receive pointer events. An event goes to the nearest object up the
// hierarchy from the hit graphic that has an active behaviour implementing the interface;
// every such behaviour on that object receives it.
#pragma once
#include "engine/core/Types.h"

namespace Engine {
class GameObject;

struct PointerEventData {
    Vec2 position{0};                    // canvas units (design resolution, y up, origin at the centre)
    Vec2 pixelPosition{0};               // drawable pixels, origin top-left
    Vec2 delta{0};                       // canvas units since the previous pointer event
    GameObject* pointerPress = nullptr;  // the object that got the down, while held
    GameObject* pointerEnter = nullptr;  // the hovered handler object
    GameObject* rawTarget = nullptr;     // the topmost graphic's object under the pointer
    Vec2 scrollDelta{0};                 // wheel notches this frame (y positive away from the player)
};

struct IPointerEnterHandler {
    virtual void OnPointerEnter(const PointerEventData& data) = 0;

  protected:
    ~IPointerEnterHandler() = default;
};
struct IPointerExitHandler {
    virtual void OnPointerExit(const PointerEventData& data) = 0;

  protected:
    ~IPointerExitHandler() = default;
};
struct IPointerDownHandler {
    virtual void OnPointerDown(const PointerEventData& data) = 0;

  protected:
    ~IPointerDownHandler() = default;
};
struct IPointerUpHandler {
    virtual void OnPointerUp(const PointerEventData& data) = 0;

  protected:
    ~IPointerUpHandler() = default;
};
struct IPointerClickHandler {
    virtual void OnPointerClick(const PointerEventData& data) = 0;

  protected:
    ~IPointerClickHandler() = default;
};
struct ISelectHandler {
    virtual void OnSelect(const PointerEventData& data) = 0;

  protected:
    ~ISelectHandler() = default;
};
struct IDeselectHandler {
    virtual void OnDeselect(const PointerEventData& data) = 0;

  protected:
    ~IDeselectHandler() = default;
};
// Every pointer move while pressed, sent to the nearest drag handler from the pressed graphic.
struct IDragHandler {
    virtual void OnDrag(const PointerEventData& data) = 0;

  protected:
    ~IDragHandler() = default;
};
// The release that ends a drag, sent to the nearest end-drag handler from the pressed graphic.
struct IEndDragHandler {
    virtual void OnEndDrag(const PointerEventData& data) = 0;

  protected:
    ~IEndDragHandler() = default;
};
// Wheel turns over the pointer, sent to the nearest scroll handler from the graphic under it.
struct IScrollHandler {
    virtual void OnScroll(const PointerEventData& data) = 0;

  protected:
    ~IScrollHandler() = default;
};
}  // namespace Engine
