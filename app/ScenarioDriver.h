// Plays a scenario script against a running platform: frames, time, the clock, preferences,
// pointer input, application events, services, and checks of queried values. Exit statuses:
// 0 the script ran to its end, 1 a check failed or an action was impossible, 2 a malformed
// line (nothing is run then).
#pragma once
#include <cstdint>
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
    // `out` receives the `print` lines; `err` the failure messages. A driver made without a
    // platform can load (check) a script before anything starts; it plays once attached.
    ScenarioDriver(std::ostream& out, std::ostream& err);
    ScenarioDriver(Engine::Platform& platform, std::ostream& out, std::ostream& err);
    ScenarioDriver(const ScenarioDriver&) = delete;
    ScenarioDriver& operator=(const ScenarioDriver&) = delete;
    void Attach(Engine::Platform& platform);

    QueryRegistry& Queries() { return queries; }
    CommandRegistry& Commands() { return commands; }

    // Reads and checks every line; 0, or 2 with the malformed line named (nothing has run).
    int LoadFile(const std::string& path);  // "-" reads standard input
    int Load(std::istream& script, const std::string& name);
    // Plays what was loaded on the attached platform: 0, or the failing line's status.
    int Play();
    // Load, then Play.
    int RunFile(const std::string& path);
    int Run(std::istream& script, const std::string& name);

    // For commands: the platform, frames, pointer, output.
    Engine::Platform& GetPlatform();
    Engine::Runtime& GetRuntime();
    // Runs frames; stops early and returns false when the app quits.
    bool RunFrames(long long count);
    bool HasQuit() const;
    // The pointer in canvas units; the drawable's centre until a script moves it.
    Engine::Vec2 PointerCanvas();
    void SetPointer(Engine::Vec2 canvas, bool down);
    bool PointerDown() const { return pointerDown; }
    // A rebuilt scene starts with the pointer up at the centre.
    void ForgetPointer();
    Engine::Vec2 CanvasToPixels(Engine::Vec2 canvas);
    Engine::Vec2 PixelsToCanvas(Engine::Vec2 pixels);
    std::ostream& Out() { return out; }
    // The value of a query, or a failure naming it.
    bool Evaluate(const std::string& name, QueryValue& value, std::string& error);

  private:
    Engine::Platform* platform = nullptr;
    std::ostream& out;
    std::ostream& err;
    QueryRegistry queries;
    CommandRegistry commands;
    // The checked script: its lines' texts back to back, and where each one is.
    struct KeptLine {
        int number;
        std::uint32_t start, length;
    };
    std::string kept;
    std::vector<KeptLine> keptLines;
    std::string scriptName;
    Engine::Vec2 pointer{0};
    bool pointerKnown = false;
    bool pointerDown = false;
};

// Splits one line; false for a blank or comment-only line.
bool SplitScriptLine(const std::string& text, int number, ScriptLine& line);
}  // namespace App
