// What the mixer costs with a busy scene: 32 sources sounding at once, at pitch 1 (no
// interpolation work worth the name) and at scattered pitches (every voice resampled).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"
#include "engine/core/Runtime.h"

namespace {
constexpr int kSources = 32;
constexpr int kFrames = 1024;

void MixBusyScene(benchmark::State& state, bool scatterPitch) {
    Engine::Runtime rt;
    auto* audio = rt.Provide(std::make_unique<Engine::AudioSystem>(Engine::AudioSystem::Device::Null));
    Engine::AudioClip clip = Engine::Synth::RenderLoop(
        Engine::Synth::Melody({"C4", "E4", "G4", "C5"}, 0.25f, 0, Engine::Synth::Wave::Saw, 0.2f), 1.0f);
    for (int i = 0; i < kSources; ++i) {
        auto* s = rt.GetScene().CreateObject("sound")->AddComponent<Engine::AudioSource>();
        s->clip = &clip;
        s->loop = true;
        s->volume = 0.5f;
        s->pitch = scatterPitch ? 0.6f + 0.05f * static_cast<float>(i) : 1.0f;
    }
    rt.GetScene().FlushAwake();
    for (auto* s : Engine::AudioSource::All()) s->Play();
    std::vector<float> out(2 * kFrames);
    for (auto _ : state) {
        audio->Mix(out.data(), kFrames);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    // Seconds of sound mixed per second of work: how far from real time the mixer is.
    state.counters["realtime_x"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kFrames / audio->OutputRate(), benchmark::Counter::kIsRate);
    state.SetItemsProcessed(state.iterations() * kFrames);
}

void BM_Mix32SourcesPitch1(benchmark::State& state) {
    MixBusyScene(state, false);
}
void BM_Mix32SourcesScatteredPitch(benchmark::State& state) {
    MixBusyScene(state, true);
}

// The headless frame: syncing 32 sources and advancing them by one frame's time.
void BM_NullDeviceUpdate32Sources(benchmark::State& state) {
    Engine::Runtime rt;
    auto* audio = rt.Provide(std::make_unique<Engine::AudioSystem>(Engine::AudioSystem::Device::Null));
    Engine::AudioClip clip = Engine::Synth::Render({Engine::Synth::Thump()}, 0.5f);
    for (int i = 0; i < kSources; ++i) {
        auto* s = rt.GetScene().CreateObject("sound")->AddComponent<Engine::AudioSource>();
        s->clip = &clip;
        s->loop = true;
    }
    rt.GetScene().FlushAwake();
    for (auto* s : Engine::AudioSource::All()) s->Play();
    for (auto _ : state) audio->Update(1.0f / 60);
    state.SetItemsProcessed(state.iterations());
}
}  // namespace

BENCHMARK(BM_Mix32SourcesPitch1);
BENCHMARK(BM_Mix32SourcesScatteredPitch);
BENCHMARK(BM_NullDeviceUpdate32Sources);
BENCHMARK_MAIN();
