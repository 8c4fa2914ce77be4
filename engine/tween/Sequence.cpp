// Sequence timeline: lays the steps out when it starts and moves a playhead over them, cutting
// large frames at every step boundary so that steps finish and callbacks fire in time order.
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/tween/Callback.h"
#include "engine/tween/TweenMemory.h"

namespace Engine {
namespace {
// Plays a list of steps as one timeline. Adding a step records its placement, and Layout turns
// placements into start times. Freeze settles the layout when the sequence starts, then sorts the
// steps into order and gathers their starts and ends in marks. From there Render maps the loop
// time to a playhead position, and MovePlayhead walks there from mark to mark, seeking the steps
// each piece touches. Steps are refused after the start because order and marks are built only
// then.
double Clean(float seconds) {
    return std::isfinite(seconds) ? std::max(0.0, double(seconds)) : 0.0;
}
}  // namespace

Sequence::Sequence() {
    // The base default, OutQuad, would warp the timing of the steps; with Linear the playhead
    // follows the loop time directly.
    ease = Ease::Linear;
}

bool Sequence::Accepts(const TweenPtr& step) const {
    if (started || killed || !step || step->started || step->parent || step->killed) return false;
    // A step that already contains this sequence would close a ring, and measuring lengths would
    // then recurse without end.
    for (const Tween* p = this; p; p = p->parent)
        if (p == step.get()) return false;
    return true;
}

void Sequence::Add(Placement placement, double at, TweenPtr step) {
    if (step) {
        step->parent = this;
        // An endless step has no end for later steps to follow; SetLoops applies the same limit
        // once parent is set.
        if (step->loops < 0) step->loops = 1;
    }
    steps.push_back({std::move(step), placement, at});
    Layout();
}

Sequence& Sequence::Append(TweenPtr step) {
    if (Accepts(step)) Add(Placement::Append, 0, std::move(step));
    return *this;
}

Sequence& Sequence::Join(TweenPtr step) {
    if (Accepts(step)) Add(Placement::Join, 0, std::move(step));
    return *this;
}

Sequence& Sequence::Insert(float at, TweenPtr step) {
    if (Accepts(step)) Add(Placement::Insert, Clean(at), std::move(step));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (!started && !killed) Add(Placement::AppendInterval, Clean(seconds), nullptr);
    return *this;
}

// The entry goes to the back of the list like the others; Layout makes room for it by shifting the
// entries before it.
Sequence& Sequence::PrependInterval(float seconds) {
    if (!started && !killed) Add(Placement::PrependInterval, Clean(seconds), nullptr);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> call) {
    return AddCallback(false, 0, MakeTween<Callback>(std::move(call)));
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> call) {
    return AddCallback(true, at, MakeTween<Callback>(std::move(call)));
}

Sequence& Sequence::AddCallback(bool atTime, float at, TweenPtr step) {
    if (!started && !killed) {
        // Both callback placements leave the join point alone, so a Join after a callback still
        // lines up with the last step that was not a callback.
        if (atTime)
            Add(Placement::At, Clean(at), std::move(step));
        else
            Add(Placement::AtEnd, 0, std::move(step));
    }
    return *this;
}

double Sequence::CycleDuration() const {
    if (!started) Layout();
    return length;
}

// Here end is the furthest end so far and last is the start that Join copies. Append 2 s, Join 3
// s, Append 1 s gives starts 0, 0 and 3 and a length of 4.
void Sequence::Layout() const {
    double end = 0, last = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Step& s = steps[i];
        double len = s.tween ? s.tween->FullLength() : 0;
        switch (s.placement) {
            case Placement::Append:
                s.start = last = end;
                break;
            case Placement::Join:
                s.start = last;
                break;
            case Placement::Insert:
                s.start = last = s.at;
                break;
            case Placement::AtEnd:
                s.start = end;
                break;
            case Placement::At:
                s.start = s.at;
                break;
            case Placement::AppendInterval:
                s.start = end;
                len = s.at;
                break;
            case Placement::PrependInterval:
                for (std::size_t j = 0; j < i; ++j) steps[j].start += s.at;
                end += s.at;
                last += s.at;
                s.start = 0;
                break;
        }
        s.length = len;
        end = std::max(end, s.start + len);
    }
    length = end;
}

void Sequence::Freeze() {
    Tween::Freeze();
    for (Step& s : steps)
        if (s.tween) s.tween->Freeze();
    // The steps are frozen first, so nested sequences have fixed lengths when they are measured
    // here.
    Layout();
    order.clear();
    marks.clear();
    for (std::uint32_t i = 0; i < steps.size(); ++i) {
        if (!steps[i].tween) continue;
        order.push_back(i);
        marks.push_back(steps[i].start);
        marks.push_back(steps[i].start + steps[i].length);
    }
    // Insertion sort: stable like std::stable_sort, but without its scratch buffer, and a
    // sequence has a handful of steps, mostly in order already.
    for (std::size_t i = 1; i < order.size(); ++i) {
        const std::uint32_t moving = order[i];
        std::size_t j = i;
        // The strict comparison keeps steps with equal starts in insertion order.
        for (; j > 0 && steps[moving].start < steps[order[j - 1]].start; --j) order[j] = order[j - 1];
        order[j] = moving;
    }
    std::sort(marks.begin(), marks.end());
    marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
}

void Sequence::Enter(bool) {
    // Starting below 0 lets a zero-length step at time 0 count as crossed.
    playhead = -1;
}

void Sequence::Render(bool silent) {
    const double d = length;
    // Odd yoyo loops run back: with d = 4 and cycleTime 1, a linear head is at 3.
    const bool backwards = loopType == LoopType::Yoyo && (loop & 1);
    double head;
    if (ease == Ease::Linear) {
        head = backwards ? d - cycleTime : cycleTime;
    } else {
        double t = d > 0 ? cycleTime / d : 1.0;
        if (backwards) t = 1 - t;
        head = d * Evaluate(ease, static_cast<float>(t), amplitude, period);
    }
    // Back and elastic curves can leave the 0..1 range, so the head is held inside the timeline.
    MovePlayhead(std::clamp(head, 0.0, d), silent);
}

void Sequence::MovePlayhead(double to, bool silent) {
    double from = playhead;
    if (to > from) {
        // With marks 0, 1 and 2, a move from 0.5 to 1.7 is split into 0.5 to 1 and 1 to 1.7.
        for (auto it = std::upper_bound(marks.begin(), marks.end(), from); it != marks.end() && *it < to;
             ++it) {
            StepForward(from, *it, silent);
            if (killed) return;
            from = playhead = *it;
        }
        StepForward(from, to, silent);
    } else if (to < from) {
        auto it = std::lower_bound(marks.begin(), marks.end(), from);
        while (it != marks.begin()) {
            --it;
            if (*it <= to) break;
            StepBackward(from, *it, silent);
            if (killed) return;
            from = playhead = *it;
        }
        StepBackward(from, to, silent);
    }
    if (!killed) playhead = to;
}

// A zero-length step is passed when the playhead arrives on it; a longer one while the playhead
// overlaps it.
void Sequence::StepForward(double from, double to, bool silent) {
    for (const std::uint32_t i : order) {
        Step& s = steps[i];
        const bool touched =
            s.length > 0 ? (from < s.start + s.length && to >= s.start) : (from < s.start && s.start <= to);
        if (!touched) continue;
        s.tween->Seek(std::clamp(to - s.start, 0.0, s.length), true, silent);
        if (killed) return;
    }
}

void Sequence::StepBackward(double from, double to, bool silent) {
    // Reverse order undoes overlapping steps latest first. A callback exactly at the turning point
    // of a yoyo is not passed again, as its start is not below from.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Step& s = steps[*it];
        const bool touched =
            s.length > 0 ? (from > s.start && to < s.start + s.length) : (to <= s.start && s.start < from);
        if (!touched) continue;
        s.tween->Seek(std::clamp(to - s.start, 0.0, s.length), false, silent);
        if (killed) return;
    }
}

// Latest first, so that steps animating the same value leave it at the earliest one's start.
void Sequence::RewindSteps() {
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Tween& t = *steps[*it].tween;
        // The silent seek to 0 also clears complete, which lets callbacks fire again in the next
        // loop.
        if (t.entered) t.Seek(0, false, true);
    }
    playhead = -1;
}

void Sequence::BeginLoop() {
    switch (loopType) {
        case LoopType::Restart:
            RewindSteps();
            break;
        // The playhead stays where the last loop ended, which is where the next one sets out.
        case LoopType::Yoyo:
            break;
        case LoopType::Incremental:
            // Steps read their start values again and keep their change, so each loop adds it.
            for (Step& s : steps)
                if (s.tween) s.tween->PrepareReplay();
            playhead = -1;
            break;
    }
}

// Rebuilds the earlier loop from its beginning, always silently, so that no callback fires on the
// way to toTime.
void Sequence::JumpBack(std::int64_t toLoop, double toTime, bool) {
    RewindSteps();
    loop = toLoop;
    cycleTime = toTime;
    Render(true);
}

void Sequence::PrepareReplay() {
    Tween::PrepareReplay();
    for (Step& s : steps)
        if (s.tween) s.tween->PrepareReplay();
    playhead = -1;
}

void Sequence::KillTree() {
    Tween::KillTree();
    for (Step& s : steps)
        if (s.tween) s.tween->KillTree();
}
}  // namespace Engine
