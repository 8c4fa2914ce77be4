// A position shake appended to a node's open sequence.
#pragma once
#include "framework/Tweener.h"

namespace Files {
class CompnentNode;

class Tweener_Shake {
  public:
    Tweener_Shake() = delete;
    // Shakes the position (anchored for a UI element) around where it is for `time` seconds:
    // `vibrate` direction changes per second at most `strength` away, each new direction
    // turned by up to `randomness` degrees from the opposite of the last; with `fade` the
    // strength falls to zero over the shake. Ends where it started.
    static TweenPtr Shake(CompnentNode* node, double time, double strength, int vibrate, double randomness,
                          bool fade);
};
}  // namespace Files
