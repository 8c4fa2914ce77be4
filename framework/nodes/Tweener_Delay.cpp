// Pauses in a node's open sequence.
#include "framework/nodes/Tweener_Delay.h"

#include "engine/tween/TweenManager.h"
#include "framework/CompnentNode.h"
#include "framework/Math.h"

namespace Files {
// Adds a pause to the node's sequence and returns that sequence even if it has already started and
// gained nothing.
TweenPtr Tweener_Delay::Delay(CompnentNode* node, double time) {
    SequencePtr sequence = node->GetSequence();
    if (sequence && !sequence->HasStarted()) sequence->AppendInterval(static_cast<float>(time));
    return sequence;
}

TweenPtr Tweener_Delay::Delay(CompnentNode* node, double min, double max) {
    // Drawn once per call, so loops repeat the same pause.
    return Delay(node, Math::Random(min, max));
}
}  // namespace Files
