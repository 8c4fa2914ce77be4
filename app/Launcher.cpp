// Backend choice and the run of the skyroll executable.
#include "app/Launcher.h"

#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/Options.h"
#include "app/ScenarioDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/HeadlessApp.h"
#include "engine/platform/WindowApp.h"
#include "engine/prefs/Prefs.h"

namespace App {
namespace {
Engine::PlatformOptions ToPlatformOptions(const Options& o) {
    Engine::PlatformOptions p;
    p.prefsPath = Engine::Prefs::ResolvePath(o.prefs);
    p.clock = o.clock;
    p.seed = o.seed;
    p.frames = o.frames;
    // A scenario counts frames ("frames 60", "until ... 90"): in a window they are game frames
    // of 1/60 s as headless, not however long an uncapped or unpaced window took to draw them.
    p.fixedSteps = !o.script.empty();
    p.fps = o.fps;
    p.screenshot = o.screenshot;
    p.stats = o.stats;
    return p;
}
}  // namespace

int RunSkyroll(int argc, char** argv, const Extensions& extensions) {
    Options options;
    if (const int status = ParseOptions(argc, argv, options); status >= 0) return status;

    const Engine::PlatformOptions platformOptions = ToPlatformOptions(options);
    Engine::SceneBuilder builder = options.sandbox ? extensions.sandbox : extensions.scene;
    if (options.sandbox && !builder) {
        std::cerr << "skyroll: this build has no sandbox scene\n";
        return 1;
    }
    // Scenarios keep their timing from the game scene on; a window, frames or the pilot open
    // on the splash like the game does for a player.
    const int startScene = !options.script.empty() && !options.splash ? extensions.scriptStartScene : 0;
    if (builder && !options.sandbox)
        builder = [inner = std::move(builder), startScene](Engine::Runtime& runtime) {
            Engine::SceneManager* scenes = runtime.Find<Engine::SceneManager>();
            if (!scenes) scenes = runtime.Provide(std::make_unique<Engine::SceneManager>());
            scenes->startIndex = startScene;
            inner(runtime);
        };

    // A script is read and checked before anything starts: a malformed one touches nothing,
    // neither the store nor the clock's saved moments nor the quit hooks.
    std::unique_ptr<ScenarioDriver> driver;
    if (!options.script.empty()) {
        driver = std::make_unique<ScenarioDriver>(std::cout, std::cerr);
        if (extensions.registerScript) extensions.registerScript(*driver);
        if (const int status = driver->LoadFile(options.script); status != 0) return status;
    }

    std::unique_ptr<Engine::Platform> platform;
    if (!options.headless) {
        auto window = std::make_unique<Engine::WindowApp>();
        if (window->Start(platformOptions, builder)) {
            platform = std::move(window);
        } else if (std::getenv("SDL_VIDEODRIVER")) {
            // A video driver was asked for by name: falling back would hide the problem.
            std::cerr << "skyroll: the window could not be opened with SDL_VIDEODRIVER="
                      << std::getenv("SDL_VIDEODRIVER") << "\n";
            return 1;
        } else {
            std::cerr << "skyroll: no window can be opened here (no display); running headless\n";
        }
    }
    if (!platform) {
        auto headless = std::make_unique<Engine::HeadlessApp>();
        if (!headless->Start(platformOptions, builder)) {
            std::cerr << "skyroll: the headless app could not start\n";
            return 1;
        }
        platform = std::move(headless);
    }

    if (options.autopilot && !(extensions.autopilot && extensions.autopilot(*platform)))
        Engine::Log("skyroll: this build has no autopilot; the scene runs on its own");

    int status = 0;
    if (driver) {
        driver->Attach(*platform);
        status = driver->Play();
        if (status == 0 && !options.screenshot.empty() && !platform->Screenshot(options.screenshot))
            status = 1;
        platform->Quit();
    } else {
        status = platform->Run();
    }
    if (options.stats) platform->WriteStats(std::cout);
    return status;
}
}  // namespace App
