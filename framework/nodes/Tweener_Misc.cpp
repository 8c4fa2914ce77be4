// Callbacks, loops and the name of a node's open sequence.
#include "framework/nodes/Tweener_Misc.h"

#include <utility>

#include "engine/tween/Sequence.h"
#include "framework/CompnentNode.h"

namespace Files {
// The callback becomes a step at the current end of the sequence: after what was appended before,
// ahead of what is appended later. Without a sequence it is dropped.
TweenPtr Tweener_Misc::Finish(CompnentNode* node, std::function<void()> callback) {
    if (SequencePtr sequence = node->GetSequence()) sequence->AppendCallback(std::move(callback));
    return nullptr;
}

// Attached to the sequence as a whole and not to a place in it, so steps appended afterwards still
// play before it in each loop.
TweenPtr Tweener_Misc::Complete(CompnentNode* node, std::function<void()> callback) {
    if (SequencePtr sequence = node->GetSequence()) sequence->OnStepComplete(std::move(callback));
    return nullptr;
}

TweenPtr Tweener_Misc::Loops(CompnentNode* node) {
    return Loops(node, -1, Engine::LoopType::Restart);
}

// The setting covers the whole sequence, including steps appended later.
TweenPtr Tweener_Misc::Loops(CompnentNode* node, int count, Engine::LoopType type) {
    if (SequencePtr sequence = node->GetSequence()) sequence->SetLoops(count, type);
    return nullptr;
}

TweenPtr Tweener_Misc::Loops(CompnentNode* node, Engine::LoopType type) {
    return Loops(node, -1, type);
}

TweenPtr Tweener_Misc::Name(CompnentNode* node, std::string_view name) {
    if (SequencePtr sequence = node->GetSequence()) sequence->SetId(name);
    return nullptr;
}
}  // namespace Files
