// Tweens of a node's position appended to its open sequence: the anchored position for a UI
// element, the local position otherwise.
#pragma once
#include "framework/Tweener.h"

namespace Files {
class CompnentNode;

class Tweener_Move {
  public:
    Tweener_Move() = delete;
    // To (x, y, z); a UI element moves its anchored position to (x, y) and its local z to z.
    static TweenPtr Move(CompnentNode* node, double time, double x, double y, double z);
    // Adds (x, y, z) to the local position; relative, so several moves on one node add up.
    static TweenPtr MoveBy(CompnentNode* node, double time, double x, double y, double z);
    static TweenPtr MoveBy(CompnentNode* node, double time, double x, double y);
};
}  // namespace Files
