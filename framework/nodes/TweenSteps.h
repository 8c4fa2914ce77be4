// The steps every tween-building operation shares: open the node's sequence, build the
// tween, record it as the node's last tween and append it.
#pragma once
#include <memory>
#include <utility>

#include "engine/tween/TweenManager.h"
#include "framework/CompnentNode.h"

namespace Files {
class TweenSteps {
  public:
    TweenSteps() = delete;

    // `build(manager)` makes the tween; empty when there is no tween platform.
    template <typename Build>
    static TweenPtr Append(CompnentNode* node, Build&& build) {
        Engine::TweenManager* tweens = Engine::TweenManager::Current();
        if (!tweens) return nullptr;
        SequencePtr sequence = node->GetSequence();
        TweenPtr tween = std::forward<Build>(build)(*tweens);
        // Every tween belongs to its node: StopTweens(true) and the node's disposal find it.
        if (tween && !tween->Target()) tween->SetTarget(node->TweenTarget());
        node->SetTween(tween);
        if (sequence) sequence->Append(tween);
        return node->GetTween();
    }

    static float F(double value) { return static_cast<float>(value); }
};
}  // namespace Files
