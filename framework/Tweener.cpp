// The node's sequence registry over the tween platform's handles.
#include "framework/Tweener.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"

namespace Files {
namespace {
constexpr std::string_view kButtonAnimation = "button.animation";
}

Tweener::~Tweener() {
    // Tween setters point into this object's components, which are freed with it.
    for (const SequencePtr& seq : sequences)
        if (seq) seq->Kill(false);
    if (Engine::TweenManager* tweens = Engine::TweenManager::Current())
        tweens->KillByTarget(TweenTarget(), false);
}

TweenPtr Tweener::SetTween(TweenPtr value) {
    tween = std::move(value);
    return tween;
}

TweenPtr Tweener::GetTween() {
    return tween;
}

SequencePtr Tweener::CreateSequence() {
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (!tweens) return nullptr;
    // Sequences that finished or were killed can no longer be played, paused or found; a node
    // that pulses on every gem would otherwise hold one more for each pulse, for ever.
    std::erase_if(sequences, [](const SequencePtr& s) { return !s || s->IsComplete() || s->IsKilled(); });
    sequence = tweens->NewSequence();
    // Known by its node, so stopping or disposing the node reaches it wherever it is.
    sequence->SetTarget(TweenTarget());
    sequences.push_back(sequence);
    return sequence;
}

void Tweener::DestroySequence(const SequencePtr& seq) {
    if (!seq) return;
    // Copy first: `seq` may refer to the list entry that is about to be erased.
    const SequencePtr held = seq;
    held->Kill(false);
    if (held == sequence) sequence = nullptr;
    auto it = std::find(sequences.begin(), sequences.end(), held);
    if (it != sequences.end()) sequences.erase(it);
}

void Tweener::PauseSequence(const SequencePtr& seq) {
    if (seq) seq->Pause();
}

void Tweener::ResumeSequence(const SequencePtr& seq) {
    if (seq) seq->Play();
}

TweenPtr Tweener::Spawn(std::initializer_list<TweenPtr>) {
    return nullptr;
}

TweenPtr Tweener::Sequence(std::initializer_list<TweenPtr>) {
    // Only the open handle is dropped. The list holds its own reference, so StopTween and GetTween
    // can still find the closed sequence by its id.
    sequence = nullptr;
    return nullptr;
}

SequencePtr Tweener::GetSequence() {
    // A sequence left open past a frame has started and takes no more steps; one that was
    // killed takes none either. A step built now would play on its own, outside the node's
    // list: it goes into a new open sequence instead.
    if (!sequence || sequence->HasStarted() || sequence->IsKilled()) CreateSequence();
    return sequence;
}

void Tweener::StopTweens(bool reset) {
    for (std::size_t i = sequences.size(); i-- > 0;) {
        if (i >= sequences.size()) continue;
        const SequencePtr seq = sequences[i];
        if (reset || !seq || seq->Id() != kButtonAnimation) DestroySequence(seq);
    }
    if (reset)
        if (Engine::TweenManager* tweens = Engine::TweenManager::Current())
            tweens->KillByTarget(TweenTarget(), false);
}

void Tweener::PauseTweens() {
    for (std::size_t i = sequences.size(); i-- > 0;) PauseSequence(sequences[i]);
}

void Tweener::ResumeTweens() {
    for (std::size_t i = sequences.size(); i-- > 0;) ResumeSequence(sequences[i]);
}

void Tweener::StopTween(std::string_view name) {
    for (std::size_t i = sequences.size(); i-- > 0;) {
        if (i >= sequences.size()) continue;
        const SequencePtr seq = sequences[i];
        if (seq && seq->Id() == name) DestroySequence(seq);
    }
}

SequenceList& Tweener::GetTweens() {
    return sequences;
}

SequencePtr Tweener::GetTween(std::string_view name) {
    for (std::size_t i = sequences.size(); i-- > 0;) {
        const SequencePtr& seq = sequences[i];
        if (seq && seq->Id() == name && seq->IsPlaying()) return seq;
    }
    return nullptr;
}
}  // namespace Files
