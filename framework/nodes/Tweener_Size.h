// Tween of a node's layout box size appended to its open sequence.
#pragma once
#include "framework/Tweener.h"

namespace Files {
class CompnentNode;

class Tweener_Size {
  public:
    Tweener_Size() = delete;
    static TweenPtr Size(CompnentNode* node, double time, double x, double y);
};
}  // namespace Files
