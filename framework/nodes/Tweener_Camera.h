// Tween of a node's camera field of view appended to its open sequence.
#pragma once
#include "framework/Tweener.h"

namespace Files {
class CompnentNode;

class Tweener_Camera {
  public:
    Tweener_Camera() = delete;
    static TweenPtr Field(CompnentNode* node, double time, double value);
};
}  // namespace Files
