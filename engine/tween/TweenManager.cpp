// The per-runtime tween list: starts new tweens on the next update, advances the running ones on
// their clock, and drops finished, killed and sequenced ones without reallocating.
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Headroom.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Callback.h"
#include "engine/tween/Interval.h"
#include "engine/tween/TweenMemory.h"
#include "engine/tween/ValueTweener.h"

namespace Engine {
// Owns the tweens of one runtime and moves them on with each Update. The factory methods build a
// tween and list it; Update freezes it on first reaching it, then advances it. Controls by target
// or id go through ForEach, which applies one action to each matching top-level tween. Tweens that
// are finished, killed or taken over by a sequence are skipped until Compact erases them. Update
// and ForEach share the busy counter, and nothing is erased while it is above 0, as callbacks may
// call back into the manager during a walk.
TweenManager* TweenManager::Current() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->Find<TweenManager>() : nullptr;
}

// type_identity_t keeps the getter and setter out of deduction, so T comes from endValue alone and
// lambdas can be passed for both.
template <class T>
std::shared_ptr<Tweener> TweenManager::To(std::type_identity_t<std::function<T()>> getter,
                                          std::type_identity_t<std::function<void(T)>> setter, T endValue,
                                          float duration) {
    auto tween = MakeTween<ValueTweener<T>>(std::move(getter), std::move(setter), endValue, duration);
    Add(tween);
    return tween;
}

// The template body is only visible in this file, so a new value type needs its own line here or
// its callers will not link.
template std::shared_ptr<Tweener> TweenManager::To<float>(std::function<float()>, std::function<void(float)>,
                                                          float, float);
template std::shared_ptr<Tweener> TweenManager::To<Vec2>(std::function<Vec2()>, std::function<void(Vec2)>,
                                                         Vec2, float);
template std::shared_ptr<Tweener> TweenManager::To<Vec3>(std::function<Vec3()>, std::function<void(Vec3)>,
                                                         Vec3, float);
template std::shared_ptr<Tweener> TweenManager::To<Vec4>(std::function<Vec4()>, std::function<void(Vec4)>,
                                                         Vec4, float);
template std::shared_ptr<Tweener> TweenManager::To<Color>(std::function<Color()>, std::function<void(Color)>,
                                                          Color, float);
template std::shared_ptr<Tweener> TweenManager::To<Quat>(std::function<Quat()>, std::function<void(Quat)>,
                                                         Quat, float);

std::shared_ptr<Sequence> TweenManager::NewSequence() {
    auto sequence = MakeTween<Sequence>();
    Add(sequence);
    return sequence;
}

std::shared_ptr<Tween> TweenManager::Delay(float seconds) {
    auto wait = MakeTween<Interval>(seconds);
    Add(wait);
    return wait;
}

// The callback runs in a later Update, not inside this call.
std::shared_ptr<Tween> TweenManager::Call(std::function<void()> callback) {
    auto call = MakeTween<Callback>(std::move(callback));
    Add(call);
    return call;
}

void TweenManager::Add(TweenPtr tween) {
    tweens.push_back(std::move(tween));
    // The peak is kept so that ReserveHeadroom can size the list by past need, not by what is
    // running now.
    most = std::max(most, tweens.size());
}

void TweenManager::ReserveHeadroom() {
    if (most > 0) tweens.reserve(WithHeadroom<std::size_t>(most, 16));
    TweenMemory::ReserveHeadroom();
}

void TweenManager::Update(float gameDelta, float realDelta) {
    // A callback that calls Update would otherwise advance the running tweens twice in one frame.
    if (updating) return;
    updating = true;
    ++busy;
    // Tweens made by callbacks during this update land past `count`: they start next update.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The list may grow (and move) under a callback, but never shrinks while busy, so the
        // tween itself stays alive.
        Tween* t = tweens[i].get();
        // Read anew for each entry, since a callback earlier in this walk may have killed, paused
        // or sequenced it. A paused newcomer is not started either, so its options stay open.
        if (t->parent || t->complete || t->killed || t->paused) continue;
        if (!t->started) t->Freeze();
        const float delta = t->updateKind == TimeKind::Real ? realDelta : gameDelta;
        t->Advance(double(delta) * t->timeScale);
    }
    --busy;
    updating = false;
    Compact();
}

template <class Match, class Action>
int TweenManager::ForEach(Match match, Action action) {
    ++busy;
    int matched = 0;
    // Fixed before the walk, so tweens added by callbacks that an action sets off are not visited.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* t = tweens[i].get();
        if (t->parent || t->complete || t->killed || !match(*t)) continue;
        // Counts matches, not effects: pausing a tween that is already paused still counts.
        ++matched;
        action(*t);
    }
    --busy;
    Compact();
    return matched;
}

int TweenManager::KillByTarget(const void* target, bool complete) {
    return ForEach([target](const Tween& t) { return t.target == target; },
                   [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::KillByTargets(const std::unordered_set<const void*>& targets, bool complete) {
    if (targets.empty()) return 0;
    // Tweens without a target are left out even if the set holds null.
    return ForEach([&targets](const Tween& t) { return t.target && targets.count(t.target) > 0; },
                   [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return ForEach([id](const Tween& t) { return t.Id() == id; }, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::PauseByTarget(const void* target) {
    return ForEach([target](const Tween& t) { return t.target == target; }, [](Tween& t) { t.Pause(); });
}

int TweenManager::PlayByTarget(const void* target) {
    return ForEach([target](const Tween& t) { return t.target == target; }, [](Tween& t) { t.Play(); });
}

void TweenManager::KillAll(bool complete) {
    ForEach([](const Tween&) { return true; }, [complete](Tween& t) { t.Kill(complete); });
}

// Paused tweens count as active; entries that only wait for Compact do not.
std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(tweens.begin(), tweens.end(), [](const TweenPtr& t) {
        return !t->parent && !t->complete && !t->killed;
    }));
}

void TweenManager::Compact() {
    // Inside a nested walk this does nothing; the outermost one clears the list once busy is back
    // at 0.
    if (busy > 0) return;
    std::erase_if(tweens, [](const TweenPtr& t) { return t->parent || t->complete || t->killed; });
}
}  // namespace Engine
