// One frame of GAME with the full live world and the autopilot steering, headless: the cost of
// a frame, the heap allocations a frame makes once the pools have grown (the goal is none), and
// the physics step's share, measured on the same live world.
#include <benchmark/benchmark.h>

#include "app/Autopilot.h"
#include "bench/AllocationCounter.h"
#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/HeadlessApp.h"
#include "game/GameController.h"

namespace {
using State = Files::App::GameController::State;

struct Game {
    Engine::HeadlessApp app;
    Files::App::GameController* controller = nullptr;

    Game() {
        Engine::SetLogEnabled(false);
        Engine::PlatformOptions options;
        options.seed = 7;
        app.Start(options, [](Engine::Runtime& rt) { Content::BuildGame(rt); });
        Engine::Runtime& rt = app.GetRuntime();
        App::Autopilot::Of(rt).SetOn(rt, true);
        controller = Content::FindController(rt);
        // A warmed-up run: into GAME, then long enough for the pools to reach their size.
        InGame();
        for (int i = 0; i < 900; ++i) app.RunFrame();
        InGame();
    }

    void InGame() {
        for (int guard = 0; guard < 20000 && controller && controller->state != State::GAME; ++guard)
            app.RunFrame();
    }
};

void BM_GameFrame(benchmark::State& state) {
    Game game;
    long long frames = 0, allocated = 0;
    for (auto _ : state) {
        if (game.controller->state != State::GAME) {
            state.PauseTiming();
            game.InGame();
            state.ResumeTiming();
        }
        const long long before = Bench::Allocations();
        game.app.RunFrame();
        allocated += Bench::Allocations() - before;
        ++frames;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocated) / static_cast<double>(frames));
}
BENCHMARK(BM_GameFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_GamePhysicsStep(benchmark::State& state) {
    Game game;
    Engine::PhysicsWorld* world = game.app.GetRuntime().Find<Engine::PhysicsWorld>();
    for (auto _ : state) world->Step(0.02f);
}
BENCHMARK(BM_GamePhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(3000);
}  // namespace

BENCHMARK_MAIN();
