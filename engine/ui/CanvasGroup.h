// Alpha and input switches for a whole UI subtree: alpha multiplies down the tree, a group
// that does not block raycasts lets the pointer through, and a non-interactable one still
// catches the pointer but delivers nothing.
#pragma once
#include "engine/core/Behaviour.h"

namespace Engine {
class CanvasGroup : public Behaviour {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Starts a fresh chain here instead of combining with the groups above.
    bool ignoreParentGroups = false;
};
}  // namespace Engine
