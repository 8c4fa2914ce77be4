// What the window and the headless backends share: the runtime, the frame loop, the scene
// builder, restart and quit. A backend adds how frames are timed, how events come in and how
// a frame is shown; nothing above the engine can tell the two apart.
#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/FrameLoop.h"
#include "engine/platform/Subsystems.h"

namespace Engine {
class Runtime;

// Builds the scene into a fresh runtime (content, or a test's own scene).
using SceneBuilder = std::function<void(Runtime&)>;

struct PlatformOptions {
    std::string prefsPath;              // empty: in-memory store
    std::optional<double> clock;        // simulated clock from this moment (unix seconds)
    std::optional<std::uint32_t> seed;  // else seeded from the OS
    int frames = -1;                    // stop after this many frames; -1 runs until quit
    // Every frame steps a fixed 1/60 s whatever the wall clock did, as with `frames`: runs that
    // count frames (scenarios) must not depend on how fast the window draws.
    bool fixedSteps = false;
    int fps = -1;            // window frame cap; 0 uncapped, -1 the game's request
    std::string screenshot;  // PNG of the last frame, written when Run ends
    int width = 540;
    int height = 960;
    bool stats = false;  // time every frame for WriteStats
};

class Platform {
  public:
    static constexpr float FixedFrameTime = 1.0f / 60.0f;

    virtual ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Opens the backend, installs the subsystems and builds the scene. false (logged) when the
    // backend cannot start; the caller may then try another one.
    bool Start(const PlatformOptions& options, SceneBuilder builder);
    // Frames until the app quits or `frames` have run, then the screenshot; the exit status.
    int Run();
    // One frame: platform events, the frame loop, presentation; returns false once quit.
    virtual bool RunFrame() = 0;
    // Saves, disposes of the scene and builds it anew on the same preferences and clock.
    void Restart();
    // OnApplicationQuit, a save, and the end of the run.
    void Quit();
    bool HasQuit() const { return loop.HasQuit(); }
    // Writes the current frame as a PNG; false (logged) when no frame can be drawn.
    virtual bool Screenshot(const std::string& path) = 0;
    virtual bool IsHeadless() const = 0;

    // Frame-time percentiles of the run so far (nothing without the stats option).
    void WriteStats(std::ostream& out);

    Runtime& GetRuntime() { return *runtime; }
    FrameLoop& Loop() { return loop; }
    const PlatformOptions& Options() const { return options; }
    // The subsystems' options as installed; scripts change the ads outcome here too so that
    // a restart keeps it.
    SubsystemOptions& Subsystems() { return subsystems; }

  protected:
    Platform();
    // Backend set-up before the subsystems are installed (window, GL context).
    virtual bool Open() = 0;
    virtual SubsystemOptions MakeSubsystemOptions() const = 0;
    // Backend additions after the subsystems are installed (renderer, opener hooks).
    virtual void Attach() {}
    // Runs the frame loop for `delta` seconds and turns a quit request into the quit hooks.
    void StepFrame(float delta);
    void SaveAll();
    // Saves and disposes of the runtime; backends call it first in their destructors, while
    // their window and context still exist.
    void Shutdown();

    std::unique_ptr<Runtime> runtime;
    FrameLoop loop;
    PlatformOptions options;
    SubsystemOptions subsystems;
    SceneBuilder builder;
    std::int64_t framesRun = 0;
    std::unique_ptr<FrameStats> stats;
};
}  // namespace Engine
