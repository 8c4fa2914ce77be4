// Tween of a node's UI image fill amount appended to its open sequence.
#pragma once
#include "framework/Tweener.h"

namespace Files {
class CompnentNode;

class Tweener_Progress {
  public:
    Tweener_Progress() = delete;
    static TweenPtr Progress(CompnentNode* node, double time, double value);
};
}  // namespace Files
