// The part of an app that does not depend on the backend.
#include "engine/platform/Platform.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Application.h"

namespace Engine {
// Carries one runtime from start to end. Start opens the backend, fills the runtime and builds the
// scene; Run then calls the backend's RunFrame until a quit or the frame limit. StepFrame advances
// the loop, counts the frame and turns a quit request into Quit. Restart keeps the runtime object
// but gives it a new scene, while Shutdown saves and destroys it.
Platform::Platform() = default;

Platform::~Platform() {
    // Does nothing when the backend's destructor has already called Shutdown, since runtime is
    // null by then.
    Shutdown();
}

void Platform::Shutdown() {
    if (!runtime) return;
    SaveAll();
    runtime.reset();
}

bool Platform::Start(const PlatformOptions& opts, SceneBuilder build) {
    options = opts;
    builder = std::move(build);
    if (!Open()) return false;
    if (options.stats) {
        stats = std::make_unique<FrameStats>();
        loop.stats = stats.get();
    }
    runtime = std::make_unique<Runtime>();
    // Seeded before the builder runs, so random draws made while the scene is built repeat too.
    if (options.seed) runtime->random.Seed(*options.seed);
    if (options.clock)
        runtime->clock.Simulate(*options.clock);
    else if (IsHeadless())
        runtime->clock.Simulate(Clock::SystemUnixSeconds());
    subsystems = MakeSubsystemOptions();
    InstallSubsystems(*runtime, subsystems);
    Attach();
    loop.Reset();
    if (builder) builder(*runtime);
    runtime->GetScene().FlushAwake();
    return true;
}

void Platform::SaveAll() {
    if (Prefs* prefs = runtime->Find<Prefs>()) prefs->Save();
}

void Platform::Restart() {
    SaveAll();
    // A cold start: the old scene says goodbye while its subsystems still exist, then the
    // subsystems of a run are replaced. The clock, random source and preferences go on.
    runtime->ResetScene();
    runtime->scheduler = Scheduler();
    runtime->time = Time();
    ResetSceneSubsystems(*runtime, subsystems);
    Attach();
    loop.Reset();
    if (builder) builder(*runtime);
    runtime->GetScene().FlushAwake();
}

void Platform::Quit() {
    // Run ends with Quit even after a window close has already quit; this check keeps the quit
    // from being posted twice.
    if (loop.HasQuit()) return;
    loop.PostQuit();
    loop.DispatchApplicationEvents(*runtime);
}

void Platform::WriteStats(std::ostream& out) {
    if (!stats) return;
    stats->EndFrame();
    stats->Write(out);
}

void Platform::StepFrame(float delta) {
    if (stats) stats->BeginFrame();
    PhaseTimer timer(stats.get(), FrameStats::Frame);
    loop.Step(*runtime, delta);
    ++framesRun;
    const Application* app = runtime->Find<Application>();
    if (app && app->QuitRequested()) Quit();
}

int Platform::Run() {
    // A limit of 0 runs no frame and goes straight to the screenshot. framesRun is not reset by
    // Restart, so the limit spans restarts.
    while (!loop.HasQuit() && (options.frames < 0 || framesRun < options.frames)) {
        if (!RunFrame()) break;
    }
    int status = 0;
    if (!options.screenshot.empty() && !Screenshot(options.screenshot)) status = 1;
    Quit();
    return status;
}
}  // namespace Engine
