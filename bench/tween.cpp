// Cost of one frame of tweening with 10,000 running tweens, reported per tween.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/TweenManager.h"

using namespace Engine;

namespace {
constexpr int tweenCount = 10000;

void BM_UpdateTweeners(benchmark::State& state) {
    TweenManager manager;
    std::vector<float> values(tweenCount);
    for (int i = 0; i < tweenCount; ++i) {
        float* v = &values[i];
        manager.To([v] { return *v; }, [v](float n) { *v = n; }, 1.0f, 0.5f + 0.0001f * i)
            ->SetLoops(-1, LoopType::Yoyo)
            .SetEase(state.range(0) ? Ease::OutQuad : static_cast<Ease>(i % 31));
    }
    manager.Update(0, 0);
    for (auto _ : state) {
        manager.Update(1 / 60.0f, 1 / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    // Seconds of update per running tween, per frame.
    state.counters["per_tween"] = benchmark::Counter(
        tweenCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Arg 0: every ease in turn; arg 1: all OutQuad, the game's default.
BENCHMARK(BM_UpdateTweeners)->Arg(0)->Arg(1);

// Sequences of two moves and a callback, the shape the game's screens and effects build.
void BM_UpdateSequences(benchmark::State& state) {
    TweenManager manager;
    std::vector<Vec3> values(tweenCount / 2);
    int calls = 0;
    for (int i = 0; i < tweenCount / 2; ++i) {
        Vec3* v = &values[i];
        auto seq = manager.NewSequence();
        seq->Append(manager.To([v] { return *v; }, [v](Vec3 n) { *v = n; }, Vec3{0, 1, 0}, 0.4f))
            .AppendCallback([&calls] { ++calls; })
            .Append(manager.To([v] { return *v; }, [v](Vec3 n) { *v = n; }, Vec3{0, 0, 0}, 0.4f))
            .SetLoops(-1);
    }
    manager.Update(0, 0);
    for (auto _ : state) {
        manager.Update(1 / 60.0f, 1 / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    benchmark::DoNotOptimize(calls);
    state.counters["per_tween"] = benchmark::Counter(
        tweenCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateSequences);
}  // namespace

BENCHMARK_MAIN();
