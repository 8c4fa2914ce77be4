// Runs every top-level tween of one Runtime, once per frame, on game or real time.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/core/Types.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

namespace Engine {
class TweenManager {
  public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current Runtime's manager, or null when there is no runtime or it provides none.
    static TweenManager* Current();

    // A tween of `duration` seconds from the getter's value when the tween starts to `endValue`
    // (with SetRelative: by `endValue`). T is float, Vec2, Vec3, Vec4, Color or Quat; T is taken
    // from `endValue`, so lambdas can be passed as they are. Quat slerps the short way to the end
    // rotation; a relative Quat is multiplied on the right (a rotation in the local frame). The
    // default ease is OutQuad.
    template <class T>
    std::shared_ptr<Tweener> To(std::type_identity_t<std::function<T()>> getter,
                                std::type_identity_t<std::function<void(T)>> setter, T endValue,
                                float duration);
    std::shared_ptr<Sequence> NewSequence();
    std::shared_ptr<Tween> Delay(float seconds);
    std::shared_ptr<Tween> Call(std::function<void()> callback);

    void Update(float gameDelta, float realDelta);

    // These act on top-level tweens that are still active; they return how many matched.
    int KillByTarget(const void* target, bool complete = false);
    int KillByTargets(const std::unordered_set<const void*>& targets, bool complete = false);
    int KillById(std::string_view id, bool complete = false);
    int PauseByTarget(const void* target);
    int PlayByTarget(const void* target);
    void KillAll(bool complete = false);
    std::size_t ActiveCount() const;

    // Room in the list for a quarter more tweens than it ever held, and the same for their
    // memory (TweenMemory::ReserveHeadroom). Called between runs, so play adds to neither
    // until a run holds more tweens than any before it.
    void ReserveHeadroom();

  private:
    template <class Match, class Action>
    int ForEach(Match match, Action action);
    void Add(TweenPtr tween);
    void Compact();

    std::vector<TweenPtr> tweens;
    std::size_t most = 0;  // the longest the list has been
    int busy = 0;          // while > 0 the list only grows, so callbacks can kill and create freely
    bool updating = false;
};

extern template std::shared_ptr<Tweener> TweenManager::To<float>(std::function<float()>,
                                                                 std::function<void(float)>, float, float);
extern template std::shared_ptr<Tweener> TweenManager::To<Vec2>(std::function<Vec2()>,
                                                                std::function<void(Vec2)>, Vec2, float);
extern template std::shared_ptr<Tweener> TweenManager::To<Vec3>(std::function<Vec3()>,
                                                                std::function<void(Vec3)>, Vec3, float);
extern template std::shared_ptr<Tweener> TweenManager::To<Vec4>(std::function<Vec4()>,
                                                                std::function<void(Vec4)>, Vec4, float);
extern template std::shared_ptr<Tweener> TweenManager::To<Color>(std::function<Color()>,
                                                                 std::function<void(Color)>, Color, float);
extern template std::shared_ptr<Tweener> TweenManager::To<Quat>(std::function<Quat()>,
                                                                std::function<void(Quat)>, Quat, float);
}  // namespace Engine
