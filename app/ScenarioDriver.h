// Plays a scenario script against a running platform: frames, time, the clock, preferences,
// pointer input, application events, services, and checks of queried values. Exit statuses:
// 0 the script ran to its end, 1 a check failed or an action was impossible, 2 a malformed
// line (nothing is run then).
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "app/CommandRegistry.h"
#include "app/QueryRegistry.h"
#include "engine/core/Types.h"

namespace Engine {
class Platform;
class Runtime;
}  // namespace Engine

namespace App {
class ScenarioDriver {
  public:
    // `out` receives the `print` lines; `err` the failure messages.
    ScenarioDriver(Engine::Platform& platform, std::ostream& out, std::ostream& err);

    QueryRegistry& Queries() { return queries; }
    CommandRegistry& Commands() { return commands; }

    int RunFile(const std::string& path);  // "-" reads standard input
    int Run(std::istream& script, const std::string& name);

    // For commands: the platform, frames, pointer, output.
    Engine::Platform& GetPlatform() { return platform; }
    Engine::Runtime& GetRuntime();
    // Runs frames; stops early and returns false when the app quits.
    bool RunFrames(long long count);
    bool HasQuit() const;
    // The pointer in canvas units; the drawable's centre until a script moves it.
    Engine::Vec2 PointerCanvas();
    void SetPointer(Engine::Vec2 canvas, bool down);
    bool PointerDown() const { return pointerDown; }
    Engine::Vec2 CanvasToPixels(Engine::Vec2 canvas);
    Engine::Vec2 PixelsToCanvas(Engine::Vec2 pixels);
    std::ostream& Out() { return out; }
    // The value of a query, or a failure naming it.
    bool Evaluate(const std::string& name, QueryValue& value, std::string& error);

  private:
    void RegisterEngineCommands();

    Engine::Platform& platform;
    std::ostream& out;
    std::ostream& err;
    QueryRegistry queries;
    CommandRegistry commands;
    Engine::Vec2 pointer{0};
    bool pointerKnown = false;
    bool pointerDown = false;
};

// Splits one line; false for a blank or comment-only line.
bool SplitScriptLine(const std::string& text, int number, ScriptLine& line);
}  // namespace App
