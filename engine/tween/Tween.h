// The base of every tween (value tweeners, sequences, callbacks, intervals): timing, loops,
// callbacks and the controls the game uses on a running tween.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Scheduler.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenMemory.h"

namespace Engine {
enum class LoopType { Restart, Yoyo, Incremental };

class Sequence;
class TweenManager;
class Tween;
using TweenPtr = std::shared_ptr<Tween>;

// A handle stays valid after the tween has finished or was killed; the manager only drops it from
// its list. Tweens start on the manager's next Update after their creation. Options that shape the
// timeline (delay, loops, relative) are ignored once the tween has started. A tween placed in a
// sequence belongs to it: the sequence drives it, its own controls (Pause, Play, Kill, Complete)
// are ignored, as are its time scale and update kind, and endless loops count as one loop there.
class Tween : public std::enable_shared_from_this<Tween> {
  public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease e);
    Tween& SetEase(Ease e, float amplitude, float period);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);  // -1 repeats forever
    Tween& SetId(std::string_view value);
    std::string_view Id() const { return id; }
    Tween& SetTarget(const void* value);
    const void* Target() const { return target; }
    Tween& SetRelative(bool value = true);
    Tween& SetUpdate(TimeKind kind);
    Tween& SetTimeScale(float scale);

    Tween& OnStart(std::function<void()> call);         // once, when the values start moving
    Tween& OnUpdate(std::function<void()> call);        // after every step that moved it
    Tween& OnStepComplete(std::function<void()> call);  // at the end of every loop
    Tween& OnComplete(std::function<void()> call);      // once, when the last loop ends

    bool IsPlaying() const { return started && !paused && !complete && !killed; }
    bool IsActive() const { return !killed && !complete; }
    bool IsComplete() const { return complete; }
    bool IsKilled() const { return killed; }
    bool HasStarted() const { return started; }
    bool IsPaused() const { return paused; }
    bool IsNested() const { return parent != nullptr; }

    void Pause();
    void Play();
    // Kill(false) leaves every value where it is; Kill(true) first jumps to the end as Complete does.
    void Kill(bool complete = false);
    // Jumps to the end: end values, the callbacks on the way, on-complete. An endless tween ends at
    // the end of its current loop.
    void Complete();

    // One loop's length, or all loops (infinity when endless); the delay is not included.
    float Duration(bool includeLoops = true) const;
    // Time played past the delay, over all loops so far.
    float Elapsed() const;
    float Delay() const { return static_cast<float>(delay); }
    int Loops() const { return loops; }
    LoopType GetLoopType() const { return loopType; }
    Ease GetEase() const { return ease; }
    bool IsRelative() const { return relative; }
    TimeKind UpdateKind() const { return updateKind; }
    float TimeScale() const { return timeScale; }

  protected:
    Tween() = default;

    virtual double CycleDuration() const = 0;
    // Shows the state at (loop, cycleTime); silent steps only restore values, no callbacks.
    virtual void Render(bool silent) = 0;
    // The values start moving: read start values. `replay` is an incremental sequence's next loop.
    virtual void Enter(bool replay) {}
    virtual void BeginLoop() {}
    // Moves back to an earlier loop.
    virtual void JumpBack(std::int64_t toLoop, double toTime, bool silent);
    virtual void Freeze();
    virtual void PrepareReplay();
    virtual void KillTree();

    // Delay plus every loop, endless loops counted once: the room the tween takes in a sequence.
    double FullLength() const;
    // Moves to `time` on the full length (delay included), as a parent sequence's playhead does.
    void Seek(double time, bool forward, bool silent);
    void Fire(const std::function<void()>& call) {
        if (call) call();
    }

  private:
    friend class Sequence;
    friend class TweenManager;

    // The callbacks live apart: most tweens have none, and every frame walks thousands of tweens.
    struct Hooks {
        std::function<void()> start, update, stepComplete, complete;
    };
    struct HooksRelease {
        void operator()(Hooks* hooks) const noexcept;
    };
    Hooks& Hooked();
    void Notify(std::function<void()> Hooks::*hook);

    void Advance(double delta);
    void EnterNow(bool silent);
    void PlayForwardTo(std::int64_t toLoop, double toTime, bool silent, bool finishHere, double d);
    void RewindTo(std::int64_t toLoop, double toTime, bool silent);
    void MarkComplete(bool silent);
    void RunRequests();

    // What every frame reads comes first, so that a frame touches as few cache lines as it can.
    Sequence* parent = nullptr;
    bool started = false, paused = false, complete = false, killed = false;
    bool entered = false, startFired = false, replayPending = false;
    // Controls called from a callback of this very tween wait until its step unwinds.
    bool completeRequested = false, killRequested = false;
    int stepping = 0;
    TimeKind updateKind = TimeKind::Game;
    float timeScale = 1;
    double delayElapsed = 0;

  protected:
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    int loops = 1;
    float amplitude = 0, period = 0;
    double delay = 0;
    std::int64_t loop = 0;
    double cycleTime = 0;

  private:
    std::unique_ptr<Hooks, HooksRelease> hooks;
    const void* target = nullptr;
    // In the tweens' recycled memory: names such as "button.animation" are longer than a
    // string keeps inline, and a button press or a landing must not reach the heap for them.
    std::basic_string<char, std::char_traits<char>, TweenAllocator<char>> id;
};
}  // namespace Engine
