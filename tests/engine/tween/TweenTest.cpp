// Single tweens: when they start, their lifecycle, loops, clocks, relative values and controls.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"

using namespace Engine;

namespace {
// Runs single tweens through a manager and watches the value they move, their state queries and
// their callbacks. A tween made here does nothing until the next Update, which starts it, reads
// the current value as its starting point and advances it; the shared pointer stays usable after
// the manager has dropped the tween. Update takes game seconds first and real seconds second, and
// the two differ only in the test about clocks. The tests set Linear where they sample values
// mid-way, since the default curve is OutQuad.
struct Tweens : ::testing::Test {
    TweenManager manager;
    float x = 0;

    // Takes the default ease, so callers that check mid-way values set Linear or allow for
    // OutQuad.
    std::shared_ptr<Tweener> MoveX(float to, float seconds) {
        return manager.To([this] { return x; }, [this](float v) { x = v; }, to, seconds);
    }
    // Advances in whole steps, rounding up when the length is no multiple of the step. The small
    // margin keeps rounding in the summed time from adding one update too many.
    void Run(float seconds, float step = 0.25f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) manager.Update(step, step);
    }
};
}  // namespace

TEST_F(Tweens, StartOnTheNextUpdateAndReadTheirStartValueThen) {
    auto t = MoveX(10, 1);
    t->SetEase(Ease::Linear);
    x = 4;  // moved after the tween was made: the tween starts from here
    EXPECT_FALSE(t->HasStarted());
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_TRUE(t->IsActive());
    manager.Update(0, 0);
    EXPECT_TRUE(t->HasStarted());
    EXPECT_FLOAT_EQ(x, 4);
    manager.Update(0.5f, 0.5f);
    // Half-way from 4, the value at the first update, to 10.
    EXPECT_FLOAT_EQ(x, 7);

    // A tween made by a callback during an update waits for the next one.
    std::shared_ptr<Tweener> later;
    float y = 0;
    // The new tween has no length, so running it in the same update would already have completed
    // it. It waits for the next update and then starts and finishes in one go.
    manager.Call([&] { later = manager.To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 0.0f); });
    manager.Update(0.1f, 0.1f);
    ASSERT_TRUE(later);
    EXPECT_FALSE(later->HasStarted());
    manager.Update(0.1f, 0.1f);
    EXPECT_TRUE(later->IsComplete());
    EXPECT_FLOAT_EQ(y, 1);
}

TEST_F(Tweens, IsPlayingFollowsTheLifecycleAndHandlesOutliveIt) {
    auto t = MoveX(10, 1);
    int completed = 0;
    t->OnComplete([&] { ++completed; });
    EXPECT_FALSE(t->IsPlaying());
    manager.Update(0.25f, 0.25f);
    EXPECT_TRUE(t->IsPlaying());

    t->Pause();
    const float paused = x;
    manager.Update(0.25f, 0.25f);
    EXPECT_FALSE(t->IsPlaying());
    // A paused tween is not playing but is still active, so the manager keeps it and counts it.
    EXPECT_TRUE(t->IsActive());
    EXPECT_EQ(x, paused);
    EXPECT_EQ(manager.ActiveCount(), 1u);

    t->Play();
    EXPECT_TRUE(t->IsPlaying());
    // Only 0.75 s was left, so the surplus time must neither overshoot 10 nor complete the tween
    // twice.
    Run(1);
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_FALSE(t->IsActive());
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(manager.ActiveCount(), 0u);

    auto k = MoveX(0, 1);
    manager.Update(0.1f, 0.1f);
    k->Kill();
    EXPECT_FALSE(k->IsPlaying());
    EXPECT_TRUE(k->IsKilled());
    EXPECT_FALSE(k->IsComplete());
    // Killing is final: Play resumes a paused tween but cannot bring back a killed one.
    k->Play();  // a killed tween stays dead
    EXPECT_FALSE(k->IsPlaying());
}

TEST_F(Tweens, KillLeavesTheValueAndKillWithCompleteJumpsToTheEnd) {
    auto t = MoveX(10, 1);
    t->SetEase(Ease::Linear);
    int completed = 0;
    t->OnComplete([&] { ++completed; });
    manager.Update(0.5f, 0.5f);
    t->Kill();
    // Time goes on well past the old end, to show that the killed tween no longer writes its value
    // or completes.
    Run(2);
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_EQ(completed, 0);

    auto u = MoveX(20, 1);
    u->OnComplete([&] { ++completed; });
    manager.Update(0.25f, 0.25f);
    u->Kill(true);
    EXPECT_FLOAT_EQ(x, 20);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(u->IsKilled());
    // Both calls come after the tween has ended, so they must not run on-complete a second time.
    u->Complete();
    u->Kill(true);
    EXPECT_EQ(completed, 1);

    // Completing one that never ran still starts it from the current value and finishes it.
    auto v = MoveX(-3, 1);
    // No update is involved: Complete itself starts the tween, reads the value, writes the end and
    // marks it complete.
    v->Complete();
    EXPECT_FLOAT_EQ(x, -3);
    EXPECT_TRUE(v->IsComplete());
}

TEST_F(Tweens, KillByTargetOrIdReachesOnlyActiveTopLevelMatches) {
    int a = 0, b = 0;
    auto t1 = MoveX(1, 1);
    t1->SetTarget(&a).SetId("shake");
    auto t2 = MoveX(1, 1);
    t2->SetTarget(&a);
    auto t3 = MoveX(1, 1);
    t3->SetTarget(&b).SetId("shake");
    // Has no length, so it completes on the first update and drops out of the matches. That is why
    // the calls for this target count 2 and not 3.
    auto done = MoveX(1, 0);
    done->SetTarget(&a);
    manager.Update(0.1f, 0.1f);
    ASSERT_TRUE(done->IsComplete());

    EXPECT_EQ(manager.PauseByTarget(&a), 2);
    EXPECT_FALSE(t1->IsPlaying());
    EXPECT_TRUE(t3->IsPlaying());
    EXPECT_EQ(manager.PlayByTarget(&a), 2);
    EXPECT_TRUE(t1->IsPlaying());

    EXPECT_EQ(manager.KillByTarget(&a), 2);
    EXPECT_TRUE(t1->IsKilled());
    EXPECT_TRUE(t2->IsKilled());
    EXPECT_FALSE(t3->IsKilled());
    // Two tweens carry this id, but the first was already killed through its target, so only one
    // is left to count. Killing with completion leaves it both killed and complete.
    EXPECT_EQ(manager.KillById("shake", true), 1);
    EXPECT_TRUE(t3->IsKilled());
    EXPECT_TRUE(t3->IsComplete());
    EXPECT_EQ(manager.KillById("shake"), 0);
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(Tweens, LoopsRestartYoyoAndIncrement) {
    struct Case {
        const char* name;
        int count;
        LoopType type;
        std::vector<std::pair<float, float>> samples;  // total time, value
        bool completes;
        int stepsCompleted;
    };
    // Samples count from the start. Yoyo at 1.25 s is a quarter of the way back, 7.5, and with
    // three loops it ends at 10 because the last one runs forwards. Incremental adds 10 per
    // finished loop, so 2.5 s gives 25. The endless yoyo at 41.25 s has finished 41 loops, which
    // makes the current one a way back.
    const Case cases[] = {
        {"restart", 2, LoopType::Restart, {{0.5f, 5}, {1.5f, 5}, {2.0f, 10}}, true, 2},
        {"yoyo", 2, LoopType::Yoyo, {{0.5f, 5}, {1.25f, 7.5f}, {2.0f, 0}}, true, 2},
        {"yoyo odd", 3, LoopType::Yoyo, {{2.25f, 2.5f}, {3.0f, 10}}, true, 3},
        {"incremental", 3, LoopType::Incremental, {{0.5f, 5}, {1.5f, 15}, {2.5f, 25}, {3.0f, 30}}, true, 3},
        {"forever", -1, LoopType::Restart, {{0.5f, 5}, {40.75f, 7.5f}}, false, 40},
        {"forever yoyo", -1, LoopType::Yoyo, {{41.25f, 7.5f}}, false, 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A manager per case keeps the endless tweens of earlier rows from running on in later
        // ones.
        TweenManager m;
        float v = 0;
        int steps = 0;
        auto t = m.To([&] { return v; }, [&](float n) { v = n; }, 10.0f, 1);
        t->SetEase(Ease::Linear).SetLoops(c.count, c.type).OnStepComplete([&] { ++steps; });
        float now = 0;
        for (auto [at, expected] : c.samples) {
            // The steps are the gaps between samples, so one update may cross some 40 loop ends,
            // and on-step-complete must run for each of them.
            m.Update(at - now, at - now);
            now = at;
            EXPECT_NEAR(v, expected, 1e-3f) << "at " << at;
        }
        EXPECT_EQ(t->IsComplete(), c.completes);
        EXPECT_EQ(steps, c.stepsCompleted);
        if (!c.completes) {
            // The plain duration includes the loops and is infinite for an endless tween; passing
            // false gives the length of one loop.
            EXPECT_TRUE(std::isinf(t->Duration()));
            EXPECT_FLOAT_EQ(t->Duration(false), 1);
        }
    }
}

TEST_F(Tweens, CompletingAnEndlessTweenEndsItsCurrentLoop) {
    auto t = MoveX(10, 1);
    t->SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    Run(2.5f);
    EXPECT_NEAR(x, 25, 1e-3f);
    // An endless tween has no last loop to jump to, so it stops at the end of the one it is in:
    // the third, which runs from 20 to 30.
    t->Complete();
    EXPECT_NEAR(x, 30, 1e-3f);
    EXPECT_TRUE(t->IsComplete());
}

TEST_F(Tweens, DelayWaitsBeforeTheStartValueIsRead) {
    auto t = MoveX(10, 1);
    t->SetEase(Ease::Linear).SetDelay(0.5f);
    bool started = false;
    t->OnStart([&] { started = true; });
    manager.Update(0.25f, 0.25f);
    // Changing x during the delay moves the starting point, because the value is read only once
    // the delay is over.
    x = 2;
    EXPECT_FALSE(started);
    // Waiting counts as playing, although the tween has not started yet.
    EXPECT_TRUE(t->IsPlaying());
    manager.Update(0.5f, 0.5f);  // 0.25 s past the delay
    EXPECT_TRUE(started);
    // The 0.25 s left over from the frame is used at once: a quarter of the way from 2 to 10.
    // Elapsed time leaves the delay out.
    EXPECT_NEAR(x, 4, 1e-4f);
    EXPECT_NEAR(t->Elapsed(), 0.25f, 1e-5f);
}

TEST_F(Tweens, GameTweensFollowTheScaledClockRealOnesDoNotAndEachHasItsScale) {
    float game = 0, real = 0, fast = 0;
    manager.To([&] { return game; }, [&](float v) { game = v; }, 10.0f, 1)->SetEase(Ease::Linear);
    manager.To([&] { return real; }, [&](float v) { real = v; }, 10.0f, 1)
        ->SetEase(Ease::Linear)
        .SetUpdate(TimeKind::Real);
    manager.To([&] { return fast; }, [&](float v) { fast = v; }, 10.0f, 1)
        ->SetEase(Ease::Linear)
        .SetTimeScale(2);
    // The tween with its own scale still follows the game clock: 0.1 s doubled gives 2, which
    // equals the real-time one only by the choice of numbers.
    manager.Update(0.1f, 0.2f);  // the game runs at half speed
    EXPECT_NEAR(game, 1, 1e-4f);
    EXPECT_NEAR(real, 2, 1e-4f);
    EXPECT_NEAR(fast, 2, 1e-4f);
    manager.Update(0, 0.2f);  // game time frozen
    EXPECT_NEAR(game, 1, 1e-4f);
    EXPECT_NEAR(real, 4, 1e-4f);
}

TEST_F(Tweens, RelativeTweensOnOneValueAddUp) {
    x = 100;
    auto a = MoveX(10, 1);
    a->SetRelative().SetEase(Ease::Linear);
    auto b = MoveX(-4, 0.5f);
    b->SetRelative();  // OutQuad, shorter
    manager.Update(0.25f, 0.25f);
    // Each tween adds only its own change since its last step. After 0.25 s that is 2.5 from the
    // first and -4 * 0.75 = -3 from the second, so x is 99.5; tweens writing absolute values would
    // overwrite each other.
    EXPECT_NEAR(x, 100 + 2.5f - 4 * Evaluate(Ease::OutQuad, 0.5f), 1e-4f);
    Run(1);
    EXPECT_NEAR(x, 106, 1e-4f);

    // Something else moving the value meanwhile is kept too.
    Vec3 p{1, 2, 3};
    auto c = manager.To([&] { return p; }, [&](Vec3 v) { p = v; }, Vec3{0, 10, 0}, 1);
    c->SetRelative().SetEase(Ease::Linear);
    manager.Update(0.5f, 0.5f);
    // The push of 7 lands between two steps and survives, because the tween adds to whatever value
    // it finds.
    p.x += 7;
    manager.Update(0.5f, 0.5f);
    EXPECT_NEAR(p.x, 8, 1e-4f);
    EXPECT_NEAR(p.y, 12, 1e-4f);
    EXPECT_NEAR(p.z, 3, 1e-4f);
}

TEST_F(Tweens, TheDefaultEaseIsOutQuad) {
    auto t = MoveX(10, 1);
    EXPECT_EQ(t->GetEase(), Ease::OutQuad);
    manager.Update(0.5f, 0.5f);
    EXPECT_NEAR(x, 7.5f, 1e-4f);
    // Sequences default to Linear, so their steps are not eased twice unless asked for.
    EXPECT_EQ(manager.NewSequence()->GetEase(), Ease::Linear);
}

TEST_F(Tweens, ColoursAndRotations) {
    Color c = Color::Black();
    manager.To([&] { return c; }, [&](Color v) { c = v; }, Color(1, 0.5f, 0, 0), 1)->SetEase(Ease::Linear);
    Quat q = glm::angleAxis(glm::radians(30.0f), Vec3(0, 1, 0));
    manager
        .To([&] { return q; }, [&](Quat v) { q = v; }, glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0)), 1)
        ->SetEase(Ease::Linear);
    Quat r = glm::angleAxis(glm::radians(90.0f), Vec3(1, 0, 0));
    const Quat by = glm::angleAxis(glm::radians(60.0f), Vec3(0, 0, 1));
    // Kept as a copy, because the tween overwrites r and the checks need the rotation it started
    // from.
    const Quat rStart = r;
    manager.To([&] { return r; }, [&](Quat v) { r = v; }, by, 1)->SetRelative().SetEase(Ease::Linear);

    manager.Update(0.5f, 0.5f);
    EXPECT_NEAR(c.r, 0.5f, 1e-5f);
    EXPECT_NEAR(c.g, 0.25f, 1e-5f);
    EXPECT_NEAR(c.a, 0.5f, 1e-5f);
    // Half-way between 30 and 90 degrees about the same axis.
    EXPECT_NEAR(glm::degrees(glm::angle(q)), 60, 1e-2f);
    // A relative rotation is multiplied on the right of the start, so it turns about the object's
    // own axes. The absolute value is needed because a quaternion and its negative are the same
    // rotation.
    EXPECT_NEAR(std::abs(glm::dot(r, rStart * glm::angleAxis(glm::radians(30.0f), Vec3(0, 0, 1)))), 1, 1e-5f);

    manager.Update(0.5f, 0.5f);
    // Compared exactly: at its end a tween must land on the target itself, not on a rounded blend.
    EXPECT_EQ(c, Color(1, 0.5f, 0, 0));
    EXPECT_NEAR(std::abs(glm::dot(q, glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0)))), 1, 1e-6f);
    EXPECT_NEAR(std::abs(glm::dot(r, rStart * by)), 1, 1e-5f);
}

TEST_F(Tweens, ControlsFromTheTweensOwnCallbacksAreSafe) {
    // Killing from on-update stops it where it is.
    auto t = MoveX(10, 1);
    t->SetEase(Ease::Linear);
    // On-update runs after the value is written, so the kill comes at 0.5 s with x at 5, and the
    // remaining updates leave it there.
    t->OnUpdate([&] {
        if (x >= 5) t->Kill();
    });
    Run(2);
    EXPECT_FLOAT_EQ(x, 5);

    // Completing from on-update finishes it once the step unwinds, with one on-complete.
    int completed = 0;
    auto u = MoveX(20, 1);
    u->OnUpdate([&] { u->Complete(); }).OnComplete([&] { ++completed; });
    manager.Update(0.1f, 0.1f);
    EXPECT_FLOAT_EQ(x, 20);
    EXPECT_TRUE(u->IsComplete());
    EXPECT_EQ(completed, 1);

    // Kill-all from a callback, also killing tweens not yet updated this frame.
    auto v = MoveX(0, 1);
    float y = 0;
    auto w = manager.To([&] { return y; }, [&](float n) { y = n; }, 1.0f, 1);
    // The second tween was made later and has not been updated when the first one's callback kills
    // everything, so y must stay at 0 even though the manager is still in the middle of its pass.
    v->OnUpdate([&] { manager.KillAll(); });
    manager.Update(0.5f, 0.5f);
    EXPECT_TRUE(v->IsKilled());
    EXPECT_TRUE(w->IsKilled());
    EXPECT_FLOAT_EQ(y, 0);
    EXPECT_EQ(manager.ActiveCount(), 0u);

    // A callback may replace itself; the new one is kept for the next time.
    std::vector<int> loops;
    auto r = MoveX(1, 0.1f);
    r->SetLoops(3).OnStepComplete([&] {
        loops.push_back(1);
        // Replaces the very callback that is running, so that one must stay alive until it
        // returns.
        r->OnStepComplete([&] { loops.push_back(2); });
    });
    // Loops end at 0.1, 0.2 and 0.3 s while a step is 0.25 s, so the first update crosses two ends
    // and the replacement already serves the second of them.
    Run(1);
    EXPECT_EQ(loops, (std::vector<int>{1, 2, 2}));
}

// The lookup goes through the live runtime, so this relies on no other runtime existing in the
// process. It yields null without a runtime and also while the runtime has no manager.
TEST(TweenManagerLookup, CurrentIsTheRuntimesManager) {
    EXPECT_EQ(TweenManager::Current(), nullptr);
    Runtime runtime;
    EXPECT_EQ(TweenManager::Current(), nullptr);
    // The runtime takes ownership of the manager, and the returned pointer is only a borrowed view
    // of it.
    TweenManager* m = runtime.Provide(std::make_unique<TweenManager>());
    EXPECT_EQ(TweenManager::Current(), m);
}
