// Callbacks, loops and names of a node's open sequence. Every operation returns an empty
// handle.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/tween/Tween.h"
#include "framework/Tweener.h"

namespace Files {
class CompnentNode;

class Tweener_Misc {
  public:
    Tweener_Misc() = delete;
    // Runs `callback` when the sequence reaches this point.
    static TweenPtr Finish(CompnentNode* node, std::function<void()> callback);
    // Runs `callback` each time the sequence completes one loop.
    static TweenPtr Complete(CompnentNode* node, std::function<void()> callback);
    // Forever, restarting each time.
    static TweenPtr Loops(CompnentNode* node);
    // `count` times (-1 forever).
    static TweenPtr Loops(CompnentNode* node, int count, Engine::LoopType type);
    static TweenPtr Loops(CompnentNode* node, Engine::LoopType type);
    // The sequence's id, which is its name in the node's registry.
    static TweenPtr Name(CompnentNode* node, std::string_view name);
};
}  // namespace Files
