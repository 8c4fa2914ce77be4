// The engine's own button: an interactable switch that also honours the canvas groups above
// it, and a click event for code that wants a plain button without the framework's.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {
class Selectable : public Behaviour, public IPointerClickHandler {
  public:
    bool interactable = true;
    Event<> onClick;

    // False when switched off here or by a non-interactable canvas group above.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }

    void OnPointerClick(const PointerEventData& data) override;
};
}  // namespace Engine
