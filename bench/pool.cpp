// Cost of a pool hand-out and release with a node taken from the middle of the live block,
// at three pool sizes: the ratio between sizes shows whether the pair stays constant-time.
#include "framework/Pool.h"

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "framework/CompnentNode.h"

namespace {
struct Piece : Files::CompnentNode {};

void BM_PoolHandOutAndRelease(benchmark::State& state) {
    Engine::Runtime runtime;
    runtime.Provide(std::make_unique<Engine::TweenManager>());
    Engine::Scene& scene = runtime.GetScene();
    const Engine::Prefab piece{"piece", [](Engine::Scene& s) {
                                   Engine::GameObject* o = s.CreateObject("piece");
                                   o->AddComponent<Piece>();
                                   return o;
                               }};
    Engine::GameObject* holder = scene.CreateObject("pool");
    auto* pool = holder->AddComponent<Files::Pool>();
    pool->reference = scene.Instantiate(piece, holder);
    const auto live = static_cast<std::int32_t>(state.range(0));
    for (std::int32_t i = 0; i < live; ++i) pool->Create();
    scene.FlushAwake();
    scene.RunStarts();

    for (auto _ : state) {
        Files::CompnentNode* middle = pool->Element(live / 2);
        middle->Destroy(true);
        benchmark::DoNotOptimize(pool->Create());
    }
    state.counters["clones"] = pool->parameters.capacity;
}
BENCHMARK(BM_PoolHandOutAndRelease)->Arg(10)->Arg(100)->Arg(1000);
}  // namespace

BENCHMARK_MAIN();
