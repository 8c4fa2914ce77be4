// The timeline walk shared by every tween: delay, loops, completion and re-entrant controls.
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "engine/tween/TweenMemory.h"

namespace Engine {
namespace {
// A frame this many loops long only happens after a stall; walking further would just burn time.
constexpr double maxLoopsPerStep = 1e6;
}  // namespace

// Zeros clear an amplitude and period set earlier; Evaluate reads 0 as the curve's own default.
Tween& Tween::SetEase(Ease e) {
    return SetEase(e, 0, 0);
}

Tween& Tween::SetEase(Ease e, float amplitudeValue, float periodValue) {
    ease = e;
    amplitude = amplitudeValue;
    period = periodValue;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (!started) delay = std::isfinite(seconds) ? std::max(0.0, double(seconds)) : 0.0;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (started) return *this;
    // A count of 0 becomes 1, and any negative count becomes -1, the one value for endless.
    loops = count < 0 ? -1 : std::max(count, 1);
    // Inside a sequence an endless step would hide everything after it.
    if (parent && loops < 0) loops = 1;
    loopType = type;
    return *this;
}

Tween& Tween::SetId(std::string_view value) {
    id.assign(value.data(), value.size());
    return *this;
}

Tween& Tween::SetTarget(const void* value) {
    target = value;
    return *this;
}

Tween& Tween::SetRelative(bool value) {
    if (!started) relative = value;
    return *this;
}

Tween& Tween::SetUpdate(TimeKind kind) {
    updateKind = kind;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    // A scale that is not finite falls back to 1, and a negative one to 0, which holds the tween
    // still.
    timeScale = std::isfinite(scale) ? std::max(0.0f, scale) : 1.0f;
    return *this;
}

// Hooked builds the object by placement new in a TweenMemory block, so it has to be destroyed by
// hand and given back with the same size.
void Tween::HooksRelease::operator()(Hooks* hooks) const noexcept {
    hooks->~Hooks();
    TweenMemory::Release(hooks, sizeof(Hooks));
}

Tween::Hooks& Tween::Hooked() {
    if (!hooks) hooks.reset(new (TweenMemory::Allocate(sizeof(Hooks))) Hooks());
    return *hooks;
}

// The call is moved out while it runs, so that it may replace itself (a new on-complete set from
// inside on-complete) without destroying the function being executed.
void Tween::Notify(std::function<void()> Hooks::*hook) {
    if (!hooks || !(hooks.get()->*hook)) return;
    std::function<void()> call = std::move(hooks.get()->*hook);
    // A moved-from std::function has an unspecified state; clearing it makes the test after the
    // call show only whether a new one was set.
    hooks.get()->*hook = nullptr;
    call();
    if (hooks && !(hooks.get()->*hook)) hooks.get()->*hook = std::move(call);
}

Tween& Tween::OnStart(std::function<void()> call) {
    Hooked().start = std::move(call);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> call) {
    Hooked().update = std::move(call);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> call) {
    Hooked().stepComplete = std::move(call);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> call) {
    Hooked().complete = std::move(call);
    return *this;
}

// A nested tween is moved by its sequence through Seek, which never looks at paused.
void Tween::Pause() {
    if (!parent) paused = true;
}

void Tween::Play() {
    if (!parent) paused = false;
}

void Tween::Kill(bool completeFirst) {
    if (parent || killed) return;
    if (completeFirst && !complete) {
        // Called from one of its own callbacks, so both wishes wait for RunRequests. A plain kill
        // needs no waiting: the walk checks killed after each render and step hook.
        if (stepping > 0) {
            completeRequested = killRequested = true;
            return;
        }
        Complete();
    }
    KillTree();
}

void Tween::Complete() {
    if (parent || complete || killed) return;
    if (stepping > 0) {
        completeRequested = true;
        return;
    }
    // A callback on the way may drop the last outside handle.
    const auto keep = weak_from_this().lock();
    // A tween completed before its first update still has to be frozen, or a sequence would have
    // no order or marks to play.
    if (!started) Freeze();
    ++stepping;
    if (!entered) {
        delayElapsed = delay;
        EnterNow(false);
    }
    if (!killed) {
        const double d = CycleDuration();
        // Every remaining loop is walked, not skipped, so each renders its end and reports its
        // step completion.
        if (loops >= 0)
            PlayForwardTo(loops - 1, d, false, false, d);
        else
            PlayForwardTo(loop, d, false, true, d);
    }
    if (!killed) Notify(&Hooks::update);
    --stepping;
    RunRequests();
}

float Tween::Duration(bool includeLoops) const {
    const double d = CycleDuration();
    if (!includeLoops) return static_cast<float>(d);
    if (loops < 0) return d > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    return static_cast<float>(d * loops);
}

float Tween::Elapsed() const {
    if (!entered) return 0;
    return static_cast<float>(double(loop) * CycleDuration() + cycleTime);
}

void Tween::JumpBack(std::int64_t toLoop, double toTime, bool silent) {
    loop = toLoop;
    cycleTime = toTime;
    Render(silent);
}

void Tween::Freeze() {
    started = true;
}

// startFired is left as it is, so on-start runs once however often a sequence replays the tween.
void Tween::PrepareReplay() {
    entered = false;
    replayPending = true;
    complete = false;
    loop = 0;
    cycleTime = 0;
    delayElapsed = 0;
}

void Tween::KillTree() {
    killed = true;
}

// The delay counts once, not per loop: delay 1 with two loops of 2 s gives 5.
double Tween::FullLength() const {
    return delay + CycleDuration() * std::max(loops, 1);
}

void Tween::EnterNow(bool silent) {
    entered = true;
    loop = 0;
    cycleTime = 0;
    const bool replay = replayPending;
    replayPending = false;
    Enter(replay);
    if (!silent && !startFired) {
        startFired = true;
        Notify(&Hooks::start);
    }
}

void Tween::Advance(double delta) {
    if (complete || killed) return;
    // Written as a negation so that NaN also becomes 0.
    if (!(delta > 0)) delta = 0;
    ++stepping;
    if (!entered) {
        delayElapsed += delta;
        if (delayElapsed < delay) {
            --stepping;
            return;
        }
        // Time beyond the delay goes to the first loop: delay 1, 0.9 waited and a delta of 0.3
        // leave 0.2.
        delta = delayElapsed - delay;
        delayElapsed = delay;
        EnterNow(false);
    }
    if (!killed) {
        const double d = CycleDuration();
        std::int64_t toLoop;
        double toTime;
        if (d <= 0) {
            // Zero-length loops: all of a finite count at once, one per frame when endless.
            toLoop = loops >= 0 ? loops - 1 : loop;
            toTime = 0;
        } else {
            const double position = cycleTime + delta;
            // With d = 2, cycleTime 1.5 and delta 3, position is 4.5: two loops ahead and 0.5 s
            // into that one.
            double ahead = std::min(std::floor(position / d), maxLoopsPerStep);
            double within = std::clamp(position - ahead * d, 0.0, d);
            // Reached by rounding or when the loop cap cut ahead short; the end of a loop then
            // counts as the start of the next.
            if (within >= d) {
                ahead += 1;
                within = 0;
            }
            toLoop = loop + static_cast<std::int64_t>(ahead);
            toTime = within;
            // Past the last loop the position is held at its end, which is what makes
            // PlayForwardTo complete the tween.
            if (loops >= 0 && toLoop >= loops) {
                toLoop = loops - 1;
                toTime = d;
            }
        }
        PlayForwardTo(toLoop, toTime, false, false, d);
    }
    if (!killed) Notify(&Hooks::update);
    --stepping;
    RunRequests();
}

void Tween::Seek(double time, bool forward, bool silent) {
    if (killed) return;
    const double full = FullLength();
    const double d = CycleDuration();
    const std::int64_t count = std::max(loops, 1);
    std::int64_t toLoop = 0;
    double toTime = 0;
    if (time >= full) {
        toLoop = count - 1;
        toTime = d;
    } else if (d > 0) {
        // Delay 1, three loops of 2 s and time 4 give p = 3, which is loop 1 at 1 s.
        const double p = std::max(time - delay, 0.0);
        const double l = std::floor(p / d);
        if (l >= double(count)) {
            toLoop = count - 1;
            toTime = d;
        } else {
            toLoop = static_cast<std::int64_t>(l);
            toTime = std::clamp(p - l * d, 0.0, d);
        }
    }
    if (forward) {
        if (complete || (time < delay && time < full)) return;
        if (!entered) EnterNow(silent);
        if (killed) return;
        PlayForwardTo(toLoop, toTime, silent, false, d);
    } else {
        if (!entered) return;
        RewindTo(toLoop, toTime, silent);
    }
    if (!silent && !killed) Notify(&Hooks::update);
}

// Each pass renders one loop, at its end if toLoop lies beyond it, otherwise at toTime. Going from
// loop 0 to 0.5 s in loop 2 with d = 2 renders the ends of loops 0 and 1, then 0.5 in loop 2.
void Tween::PlayForwardTo(std::int64_t toLoop, double toTime, bool silent, bool finishHere, double d) {
    for (;;) {
        const bool last = finishHere ? loop >= toLoop : (loops >= 0 && loop >= std::max(loops, 1) - 1);
        const bool crossing = loop < toLoop;
        cycleTime = crossing ? d : toTime;
        Render(silent);
        if (killed) return;
        if (!crossing && toTime < d) return;
        if (!silent) Notify(&Hooks::stepComplete);
        if (killed) return;
        if (last) {
            MarkComplete(silent);
            return;
        }
        ++loop;
        cycleTime = 0;
        BeginLoop();
        // An endless zero-length tween leaves here after one loop; without the return, toTime < d
        // would never hold and the walk would not end.
        if (!crossing) return;
    }
}

void Tween::RewindTo(std::int64_t toLoop, double toTime, bool silent) {
    // Lets a later forward pass play and complete the tween again, as yoyo and restart loops need.
    complete = false;
    if (toLoop == loop) {
        cycleTime = toTime;
        Render(silent);
    } else {
        JumpBack(toLoop, toTime, silent);
    }
}

void Tween::MarkComplete(bool silent) {
    // Set before the hook runs, so a Complete called from on-complete returns at once.
    complete = true;
    cycleTime = CycleDuration();
    if (!silent) Notify(&Hooks::complete);
}

void Tween::RunRequests() {
    if (stepping > 0) return;
    if (completeRequested) {
        // Cleared first because Complete ends by calling this method again.
        completeRequested = false;
        Complete();
    }
    if (killRequested) {
        killRequested = false;
        KillTree();
    }
}
}  // namespace Engine
