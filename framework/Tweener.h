// A node's registry of tween sequences: one open sequence that tween-building operations
// append to, and the list of every sequence opened on the node, each named by its id.
//
// Build steps inside braces so they run in the order written (C++ leaves the order of plain
// function arguments unspecified, braced lists are left to right):
//     node->Spawn({node->Sequence({Tweener_Move::MoveBy(node, 0.2, 0, -100),
//                                  Tweener_Misc::Name(node, "animation")}),
//                  node->Sequence({Tweener_Color::Fade(node, 0.2, 0),
//                                  Tweener_Misc::Name(node, "animation")})});
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/TweenMemory.h"
#include "framework/Base.h"

namespace Engine {
class Tween;
class Sequence;
}  // namespace Engine

namespace Files {
using TweenPtr = std::shared_ptr<Engine::Tween>;
using SequencePtr = std::shared_ptr<Engine::Sequence>;
// In the tweens' recycled memory: a pooled piece that tweens for the first time grows its list
// out of blocks made between runs, not out of the heap in the middle of play.
using SequenceList = std::vector<SequencePtr, Engine::TweenAllocator<SequencePtr>>;

class Tweener : public Base {
  public:
    // Oldest first. Finished sequences stay until StopTween/StopTweens removes them or the
    // next sequence is opened, which lets go of every finished or killed one.
    SequenceList sequences;
    TweenPtr tween;        // the last tween built on this node
    SequencePtr sequence;  // the open sequence, or empty

    Tweener() = default;
    // Kills what is still listed so no tween outlives the components it animates.
    ~Tweener() override;

    virtual TweenPtr SetTween(TweenPtr value);
    virtual TweenPtr GetTween();
    // A new, empty sequence from the tween platform becomes the open one and is listed; the
    // finished and killed ones listed before are dropped.
    virtual SequencePtr CreateSequence();
    // Kills without completing and unlists the first occurrence.
    virtual void DestroySequence(const SequencePtr& seq);
    virtual void PauseSequence(const SequencePtr& seq);
    virtual void ResumeSequence(const SequencePtr& seq);
    // Groups Sequence(...) calls that each built and closed their own sequence; they play
    // side by side. Does nothing itself and returns an empty handle.
    virtual TweenPtr Spawn(std::initializer_list<TweenPtr> sequencesBuilt);
    // Closes the open sequence so the next building step opens a new one. The steps passed in
    // were already appended when they were built. Returns an empty handle.
    virtual TweenPtr Sequence(std::initializer_list<TweenPtr> steps);
    TweenPtr Sequence() { return Sequence(std::initializer_list<TweenPtr>{}); }
    // The open sequence, opening one when none is open.
    virtual SequencePtr GetSequence();
    // Newest to oldest. reset false spares sequences named "button.animation"; reset true
    // destroys them all and also kills every platform tween whose target is this node.
    virtual void StopTweens(bool reset);
    virtual void PauseTweens();
    virtual void ResumeTweens();
    // Destroys every listed sequence named `name`, newest first.
    virtual void StopTween(std::string_view name);
    virtual SequenceList& GetTweens();
    // The newest listed sequence named `name` that is playing: paused or finished ones are
    // not found.
    virtual SequencePtr GetTween(std::string_view name);

    // What the platform knows this node by as a tween target.
    const void* TweenTarget() const { return static_cast<const void*>(this); }
};
}  // namespace Files
