// Tweens of a node's rotation appended to its open sequence.
#pragma once
#include "framework/Tweener.h"

namespace Files {
class CompnentNode;

class Tweener_Rotate {
  public:
    Tweener_Rotate() = delete;
    // To the world rotation with Euler angles (x, y, z).
    static TweenPtr Rotate(CompnentNode* node, double time, double x, double y, double z);
    // To the world rotation (current local x, current local y, rotation).
    static TweenPtr Rotate(CompnentNode* node, double time, double rotation);
    // Adds the angles to the local rotation; relative, so several add up.
    static TweenPtr RotateBy(CompnentNode* node, double time, double x, double y, double z);
    static TweenPtr RotateBy(CompnentNode* node, double time, double rotation);
};
}  // namespace Files
