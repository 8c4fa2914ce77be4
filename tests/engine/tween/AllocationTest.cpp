// Once tweens exist, running them must not touch the heap: the frame loop calls Update every frame.
#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "tests/support/HeapCount.h"

using namespace Engine;

TEST(TweenAllocation, SteadyStateUpdatesAllocateNothing) {
    TweenManager manager;
    float values[64] = {};
    Vec3 position{};
    Quat rotation{1, 0, 0, 0};
    int calls = 0;
    for (int i = 0; i < 32; ++i) {
        float* v = &values[i];
        manager.To([v] { return *v; }, [v](float n) { *v = n; }, 1.0f + i, 0.3f + 0.01f * i)
            ->SetLoops(-1, i % 2 ? LoopType::Yoyo : LoopType::Incremental)
            .SetEase(static_cast<Ease>(i % 31));
    }
    manager.To([&] { return position; }, [&](Vec3 p) { position = p; }, Vec3{0, 1, 0}, 0.5f)
        ->SetRelative()
        .SetLoops(-1);
    manager
        .To([&] { return rotation; }, [&](Quat q) { rotation = q; }, glm::angleAxis(1.0f, Vec3(0, 1, 0)),
            0.7f)
        ->SetLoops(-1, LoopType::Yoyo);
    for (LoopType type : {LoopType::Restart, LoopType::Yoyo, LoopType::Incremental}) {
        auto seq = manager.NewSequence();
        auto inner = manager.NewSequence();
        inner
            ->Append(manager.To([&values] { return values[40]; }, [&values](float n) { values[40] = n; },
                                2.0f, 0.2f))
            .AppendCallback([&] { ++calls; });
        seq->Append(manager.To([&values] { return values[41]; }, [&values](float n) { values[41] = n; }, 3.0f,
                               0.25f))
            .AppendCallback([&] { ++calls; })
            .Join(manager.Delay(0.1f))
            .Append(inner)
            .InsertCallback(0.05f, [&] { ++calls; })
            .AppendInterval(0.1f)
            .SetLoops(-1, type);
        seq->OnStepComplete([&] { ++calls; });
    }
    // Warm up: every tween starts and every sequence lays itself out.
    for (int i = 0; i < 10; ++i) manager.Update(1 / 60.0f, 1 / 60.0f);
    const long before = TestSupport::HeapAllocations();
    for (int i = 0; i < 600; ++i) manager.Update(i % 50 ? 1 / 60.0f : 0.5f, 1 / 60.0f);
    EXPECT_EQ(TestSupport::HeapAllocations() - before, 0);
    // The counter does see the heap: making more tweens than the recycled blocks hold allocates.
    for (int i = 0; i < 64; ++i) manager.Call([] {});
    EXPECT_GT(TestSupport::HeapAllocations() - before, 0);
    EXPECT_GT(calls, 100);
    EXPECT_EQ(manager.ActiveCount(), 37u + 64u);  // 34 tweens, 3 sequences and the calls
}

// Effects build short sequences all the time (a particle: wait, fade, move, then a callback);
// once as many have lived at once as ever will, building and finishing them allocates nothing.
TEST(TweenAllocation, TweensMadeAndFinishedEveryFrameReuseTheirMemory) {
    TweenManager manager;
    float fade = 0;
    Vec3 position{};
    int finished = 0;
    const auto frame = [&] {
        auto fading = manager.NewSequence();
        fading->AppendInterval(0.2f).Append(
            manager.To([&] { return fade; }, [&](float v) { fade = v; }, 1.0f, 0.4f));
        auto moving = manager.NewSequence();
        auto move = manager.To([&] { return position; }, [&](Vec3 v) { position = v; }, Vec3(1, 2, 3), 1.0f);
        move->SetRelative();
        moving->Append(move).AppendCallback([&] { ++finished; });
        moving->OnComplete([&] { ++finished; });
        manager.Update(1 / 60.0f, 1 / 60.0f);
    };
    for (int i = 0; i < 120; ++i) frame();
    const long before = TestSupport::HeapAllocations();
    for (int i = 0; i < 600; ++i) frame();
    EXPECT_EQ(TestSupport::HeapAllocations() - before, 0);
    EXPECT_GT(finished, 1000);
}
