// Pauses appended to a node's open sequence.
#pragma once
#include "framework/Tweener.h"

namespace Files {
class CompnentNode;

class Tweener_Delay {
  public:
    Tweener_Delay() = delete;
    // Appends a pause of `time` while the open sequence can still take steps; returns the
    // sequence.
    static TweenPtr Delay(CompnentNode* node, double time);
    // A pause of Math::Random(min, max) seconds, both ends included.
    static TweenPtr Delay(CompnentNode* node, double min, double max);
};
}  // namespace Files
