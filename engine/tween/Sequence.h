// A timeline of tweens, intervals and callbacks, played as one tween with its own loops and id.
#pragma once
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/tween/Callback.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenMemory.h"

namespace Engine {
// Steps are taken only until the sequence starts (its first manager update); later calls are
// ignored and return *this, as are steps that already started, belong to another sequence, or
// contain this one. Callbacks fire at their place in time, in time order, however large a frame
// is; while a yoyo loop plays backwards they fire again when the playhead passes them.
class Sequence : public Tween {
  public:
    Sequence();

    Sequence& Append(TweenPtr step);
    Sequence& Join(TweenPtr step);  // at the start of the step added last
    Sequence& Insert(float at, TweenPtr step);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> call);
    Sequence& InsertCallback(float at, std::function<void()> call);
    // The same for a call of any other type, kept as it is (see CallbackOf).
    template <typename Call>
    requires(!std::is_same_v<std::decay_t<Call>, std::function<void()>>) &&
        std::is_invocable_v<std::decay_t<Call>&> Sequence& AppendCallback(Call&& call) {
        return AddCallback(false, 0, MakeTween<CallbackOf<std::decay_t<Call>>>(std::forward<Call>(call)));
    }
    template <typename Call>
    requires(!std::is_same_v<std::decay_t<Call>, std::function<void()>>) &&
        std::is_invocable_v<std::decay_t<Call>&> Sequence& InsertCallback(float at, Call&& call) {
        return AddCallback(true, at, MakeTween<CallbackOf<std::decay_t<Call>>>(std::forward<Call>(call)));
    }

    std::size_t StepCount() const { return steps.size(); }

  protected:
    double CycleDuration() const override;
    void Render(bool silent) override;
    void Enter(bool replay) override;
    void BeginLoop() override;
    void JumpBack(std::int64_t toLoop, double toTime, bool silent) override;
    void Freeze() override;
    void PrepareReplay() override;
    void KillTree() override;

  private:
    // Placements are kept as written and laid out again when the sequence starts, so options set
    // on a step after it was appended (a delay, loops) still move what follows it.
    enum class Placement { Append, Join, Insert, AtEnd, At, AppendInterval, PrependInterval };
    struct Step {
        TweenPtr tween;  // null for intervals
        Placement placement;
        double at;  // insert time, or interval length
        double start = 0;
        mutable double length = 0;
    };
    bool Accepts(const TweenPtr& step) const;
    Sequence& AddCallback(bool atTime, float at, TweenPtr step);
    void Add(Placement placement, double at, TweenPtr step);
    void Layout() const;
    void MovePlayhead(double to, bool silent);
    void StepForward(double from, double to, bool silent);
    void StepBackward(double from, double to, bool silent);
    void RewindSteps();

    // The lists live in recycled tween memory, as the sequence itself does.
    mutable std::vector<Step, TweenAllocator<Step>> steps;            // laid out on demand until the start
    std::vector<std::uint32_t, TweenAllocator<std::uint32_t>> order;  // by start time, then insertion
    std::vector<double, TweenAllocator<double>>
        marks;  // sorted step starts and ends: where a big frame is cut
    mutable double length = 0;
    double playhead = -1;  // below 0: before the first step
};
}  // namespace Engine
