// Cost of the frame loop itself: a frame over many live behaviours, per behaviour, and the
// heap allocations a frame makes once everything has grown (there should be none).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/MallocCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/Subsystems.h"

namespace {
struct Ticker : Engine::Behaviour {
    long long ticks = 0;
    void Update() override { ++ticks; }
    void LateUpdate() override { ++ticks; }
    void FixedUpdate() override { ++ticks; }
};

void Populate(Engine::Runtime& rt, int count) {
    Engine::Scene& scene = rt.GetScene();
    for (int i = 0; i < count; ++i) scene.CreateObject("ticker")->AddComponent<Ticker>();
}

// Frames of 1/60 s, so every third frame has no fixed step and the rest one: the mix a
// 60 fps game sees.
void RunFrames(benchmark::State& state, bool subsystems) {
    Engine::SetLogEnabled(false);
    const int count = static_cast<int>(state.range(0));
    Engine::Runtime rt;
    if (subsystems) Engine::InstallSubsystems(rt, Engine::SubsystemOptions{});
    Populate(rt, count);
    Engine::FrameLoop loop;
    for (int i = 0; i < 120; ++i) loop.Step(rt, 1.0f / 60.0f);  // starts done, buffers grown

    const long long before = MallocCounter::Count();
    long long frames = 0;
    for (auto _ : state) {
        loop.Step(rt, 1.0f / 60.0f);
        ++frames;
    }
    const long long allocated = MallocCounter::Count() - before;
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(allocated) / static_cast<double>(frames) : 0;
    if (count > 0)
        state.counters["per_behaviour"] =
            benchmark::Counter(static_cast<double>(count),
                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Engine::SetLogEnabled(true);
}

void BM_BareFrame(benchmark::State& state) {
    RunFrames(state, false);
}
void BM_HeadlessFrame(benchmark::State& state) {
    RunFrames(state, true);
}
}  // namespace

BENCHMARK(BM_BareFrame)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessFrame)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
