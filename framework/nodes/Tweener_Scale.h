// Tweens of a node's local scale appended to its open sequence.
#pragma once
#include "framework/Tweener.h"

namespace Files {
class CompnentNode;

class Tweener_Scale {
  public:
    Tweener_Scale() = delete;
    static TweenPtr Scale(CompnentNode* node, double time, double x, double y, double z);
    static TweenPtr Scale(CompnentNode* node, double time, double scale);
    // Adds to the local scale; relative, so several add up.
    static TweenPtr ScaleBy(CompnentNode* node, double time, double x, double y, double z);
    static TweenPtr ScaleBy(CompnentNode* node, double time, double scale);
};
}  // namespace Files
