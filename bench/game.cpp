// One frame of GAME with the full live world and the autopilot steering, headless: the frame's
// median cost beside a raw Bullet step over the same bodies in the same run (and their ratio),
// the heap allocations a frame makes once the pools have grown (every malloc, Bullet's and
// SQLite's included; the goal is none), and how the frame, the scene and the resident memory
// hold up over a long session (frame 36,000 against frame 216,000); the frame while a power-up
// runs, and the cold start up to the splash's first frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <vector>

#include "app/Autopilot.h"
#include "bench/MallocCounter.h"
#include "content/Content.h"
#include "content/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/HeadlessApp.h"
#include "engine/prefs/Prefs.h"
#include "game/GameController.h"
#include "game/world/Character.h"

namespace {
using State = Files::App::GameController::State;
using Clock = std::chrono::steady_clock;

struct Game {
    Engine::HeadlessApp app;
    Files::App::GameController* controller = nullptr;

    // `upgradeLevel` is stored for every power-up before the scene is built, and `level`, when
    // given, as the level the player has reached.
    explicit Game(int upgradeLevel = 0, int level = 0) {
        Engine::SetLogEnabled(false);
        Engine::PlatformOptions options;
        options.seed = 7;
        app.Start(options, [upgradeLevel, level](Engine::Runtime& rt) {
            if (Engine::Prefs* prefs = rt.Find<Engine::Prefs>()) {
                for (int slot = 0; slot < 4; ++slot)
                    prefs->SetInt("power" + std::to_string(slot), upgradeLevel);
                if (level > 0) prefs->SetInt("levelno", level);
            }
            Content::BuildGame(rt);
        });
        Engine::Runtime& rt = app.GetRuntime();
        App::Autopilot::Of(rt).SetOn(rt, true);
        controller = Content::FindController(rt);
        // Warmed up: several runs through every screen, long enough for the pools to reach
        // their working size, then into GAME.
        for (int i = 0; i < 20000; ++i) app.RunFrame();
        InGame();
    }

    Engine::Runtime& Runtime() { return app.GetRuntime(); }
    long long Frame() { return Runtime().time.frameCount; }

    void InGame() {
        for (int guard = 0; guard < 20000 && controller && controller->state != State::GAME; ++guard)
            app.RunFrame();
    }
    // The autopilot plays on, through every screen, until the session has run `frame` frames.
    void RunTo(long long frame) {
        while (Frame() < frame) app.RunFrame();
    }

    struct Sample {
        double medianMicros = 0;
        double allocationsPerFrame = 0;
        // Of the frames that begin in GAME, those that also end there: the run goes on. The
        // others end a run (a finished level saves its next mission, a fall opens a screen).
        double allocationsPerFrameInPlay = 0;
    };
    // `frames` frames of GAME, each timed alone; frames spent getting back into GAME are not.
    Sample MeasureFrames(int frames) {
        std::vector<double> micros;
        micros.reserve(static_cast<std::size_t>(frames));
        long long allocations = 0, inPlay = 0, framesInPlay = 0;
        for (int i = 0; i < frames; ++i) {
            InGame();
            const long long before = MallocCounter::Count();
            const auto start = Clock::now();
            app.RunFrame();
            const auto end = Clock::now();
            const long long made = MallocCounter::Count() - before;
            allocations += made;
            if (controller && controller->state == State::GAME) {
                inPlay += made;
                ++framesInPlay;
            }
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
        return {Median(micros), static_cast<double>(allocations) / frames,
                framesInPlay > 0 ? static_cast<double>(inPlay) / static_cast<double>(framesInPlay) : 0};
    }

    static double Median(std::vector<double>& values) {
        std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
        return values[values.size() / 2];
    }
};

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_GameFrame(benchmark::State& state) {
    Game game;
    Game::Sample frame;
    double bullet = 0;
    std::size_t bodies = 0;
    for (auto _ : state) {
        frame = game.MeasureFrames(3000);
        // The same world, stepped by Bullet alone: what the engine adds shows in the ratio.
        Engine::PhysicsWorld* world = game.Runtime().Find<Engine::PhysicsWorld>();
        bodies = world->BodyCount();
        std::vector<double> steps;
        for (int i = 0; i < 3000; ++i) {
            const auto start = Clock::now();
            world->StepBulletOnly(0.02f);
            steps.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
        bullet = Game::Median(steps);
    }
    state.counters["frame_us_median"] = frame.medianMicros;
    state.counters["bullet_step_us"] = bullet;
    state.counters["frame_per_bullet_step"] = bullet > 0 ? frame.medianMicros / bullet : 0;
    state.counters["mallocs_per_frame"] = frame.allocationsPerFrame;
    state.counters["mallocs_per_frame_in_play"] = frame.allocationsPerFrameInPlay;
    state.counters["bodies"] = static_cast<double>(bodies);
    state.SetLabel("goals: frame <= 50 us, ratio <= 15, mallocs 0");
}
BENCHMARK(BM_GameFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The same frames from level 1 and from level 10 on: longer levels keep more pieces live, and
// neither may allocate once warmed up.
void BM_GameFrameAtLevel(benchmark::State& state) {
    Game game(0, static_cast<int>(state.range(0)));
    Game::Sample frame;
    for (auto _ : state) frame = game.MeasureFrames(3000);
    state.counters["frame_us_median"] = frame.medianMicros;
    state.counters["mallocs_per_frame"] = frame.allocationsPerFrame;
    state.counters["mallocs_per_frame_in_play"] = frame.allocationsPerFrameInPlay;
    state.SetLabel("goal: mallocs 0");
}
BENCHMARK(BM_GameFrameAtLevel)
    ->Arg(1)
    ->Arg(10)
    ->ArgName("level")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_LongSession(benchmark::State& state) {
    Game::Sample early, late;
    double objectsEarly = 0, objectsLate = 0, residentEarly = 0, residentLate = 0;
    double levelEarly = 0, levelLate = 0;
    for (auto _ : state) {
        Game game;
        // Later levels lay more of the track at once: the level reached tells a frame that costs
        // more for its level from one that costs more for the session's age.
        auto level = [&game] {
            Engine::Prefs* prefs = game.Runtime().Find<Engine::Prefs>();
            return prefs ? static_cast<double>(prefs->GetInt("levelno", 1)) : 0.0;
        };
        game.RunTo(36000);
        early = game.MeasureFrames(3000);
        objectsEarly = static_cast<double>(game.Runtime().GetScene().ObjectCount());
        residentEarly = ResidentMegabytes();
        levelEarly = level();
        game.RunTo(216000);
        late = game.MeasureFrames(3000);
        objectsLate = static_cast<double>(game.Runtime().GetScene().ObjectCount());
        residentLate = ResidentMegabytes();
        levelLate = level();
    }
    // A young session at the level the old one had reached: what is left of the difference
    // comes from the session's age alone.
    Game young(0, static_cast<int>(levelLate));
    const Game::Sample youngAtLevel = young.MeasureFrames(3000);
    state.counters["frame_us_young_same_level"] = youngAtLevel.medianMicros;
    state.counters["frame_216k_per_young_same_level"] =
        youngAtLevel.medianMicros > 0 ? late.medianMicros / youngAtLevel.medianMicros : 0;
    state.counters["level_36k"] = levelEarly;
    state.counters["level_216k"] = levelLate;
    state.counters["frame_us_at_36k"] = early.medianMicros;
    state.counters["frame_us_at_216k"] = late.medianMicros;
    state.counters["frame_216k_per_36k"] =
        early.medianMicros > 0 ? late.medianMicros / early.medianMicros : 0;
    state.counters["objects_36k"] = objectsEarly;
    state.counters["objects_216k"] = objectsLate;
    state.counters["rss_mb_36k"] = residentEarly;
    state.counters["rss_mb_216k"] = residentLate;
    state.counters["mallocs_per_frame_216k"] = late.allocationsPerFrame;
    state.SetLabel("goals: 216k/36k <= 1.1, objects and memory flat");
}
BENCHMARK(BM_LongSession)->Unit(benchmark::kSecond)->Iterations(1);

void BM_GamePhysicsStep(benchmark::State& state) {
    Game game;
    Engine::PhysicsWorld* world = game.Runtime().Find<Engine::PhysicsWorld>();
    for (auto _ : state) world->Step(0.02f);
}
BENCHMARK(BM_GamePhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// Frames of GAME with a power-up running, each timed alone; a frame on which a pickup starts
// or ends one is left out (the bar and title change then), so what remains is its steady state.
void BM_GameFrameWithPowerup(benchmark::State& state) {
    using Kind = Files::App::Entries::PowerupTimers::Kind;
    // Level 6 everywhere: each pickup runs long enough to be measured many frames in a row.
    Game game(6);
    Files::App::Entries::Character* ball = game.controller ? game.controller->character : nullptr;
    std::vector<double> micros;
    long long allocations = 0, frames = 0, guard = 0;
    for (auto _ : state) {
        micros.clear();
        allocations = frames = 0;
        for (guard = 0; frames < 3000 && guard < 400000 && ball; ++guard) {
            const Kind before = ball->powerups.Active();
            const long long count = MallocCounter::Count();
            const auto start = Clock::now();
            game.app.RunFrame();
            const auto end = Clock::now();
            const long long made = MallocCounter::Count() - count;
            if (before == Kind::NONE || ball->powerups.Active() != before ||
                game.controller->state != State::GAME)
                continue;
            allocations += made;
            ++frames;
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    state.counters["frames_measured"] = static_cast<double>(frames);
    state.counters["frame_us_median"] = micros.empty() ? 0 : Game::Median(micros);
    state.counters["mallocs_per_frame"] = frames > 0 ? static_cast<double>(allocations) / frames : 0;
    state.SetLabel("goal: mallocs 0");
}
BENCHMARK(BM_GameFrameWithPowerup)->Unit(benchmark::kMillisecond)->Iterations(1);

// A cold start as the player gets it: the scene list, the splash built, its first frame run.
void BM_StartUpToSplashFrame(benchmark::State& state) {
    Engine::SetLogEnabled(false);
    for (auto _ : state) {
        Engine::HeadlessApp app;
        Engine::PlatformOptions options;
        options.seed = 7;
        const auto start = Clock::now();
        app.Start(options, [](Engine::Runtime& rt) { Content::BuildScenes(rt); });
        app.RunFrame();
        const auto end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_StartUpToSplashFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace

BENCHMARK_MAIN();
