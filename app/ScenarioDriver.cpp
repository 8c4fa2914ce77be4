// The scenario language: splitting lines, checking every line before anything runs, then
// playing them; the commands themselves are in their registry.
#include "app/ScenarioDriver.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>

#include "app/EngineCommands.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UiEventSystem.h"

namespace App {
namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
}  // namespace

bool SplitScriptLine(const std::string& text, int number, ScriptLine& line) {
    line = ScriptLine{};
    line.number = number;
    line.text = text;
    while (!line.text.empty() && IsBlank(line.text.back())) line.text.pop_back();
    // A '#' that starts a word starts a comment; inside a word it is text ("#ff0000" needs a blank first).
    std::string body = line.text;
    for (std::size_t i = 0; i < body.size(); ++i)
        if (body[i] == '#' && (i == 0 || IsBlank(body[i - 1]))) {
            body.resize(i);
            break;
        }
    while (!body.empty() && IsBlank(body.back())) body.pop_back();
    std::size_t i = 0;
    std::vector<std::string> words;
    std::size_t afterName = std::string::npos;
    while (i < body.size()) {
        while (i < body.size() && IsBlank(body[i])) ++i;
        if (i == body.size()) break;
        const std::size_t start = i;
        while (i < body.size() && !IsBlank(body[i])) ++i;
        words.push_back(body.substr(start, i - start));
        if (words.size() == 1) afterName = i;
    }
    if (words.empty()) return false;
    line.name = words.front();
    line.args.assign(words.begin() + 1, words.end());
    line.rest = body.substr(afterName);
    return true;
}

ScenarioDriver::ScenarioDriver(std::ostream& o, std::ostream& e) : out(o), err(e) {
    RegisterEngineQueries(queries);
    RegisterEngineCommands(commands, queries);
}

ScenarioDriver::ScenarioDriver(Engine::Platform& p, std::ostream& o, std::ostream& e) : ScenarioDriver(o, e) {
    Attach(p);
}

void ScenarioDriver::Attach(Engine::Platform& p) {
    platform = &p;
}

Engine::Platform& ScenarioDriver::GetPlatform() {
    return *platform;
}

Engine::Runtime& ScenarioDriver::GetRuntime() {
    return platform->GetRuntime();
}

bool ScenarioDriver::HasQuit() const {
    return platform->HasQuit();
}

bool ScenarioDriver::RunFrames(long long count) {
    for (long long i = 0; i < count; ++i) {
        if (platform->HasQuit()) return false;
        platform->RunFrame();
    }
    return !platform->HasQuit();
}

void ScenarioDriver::ForgetPointer() {
    pointerKnown = false;
    pointerDown = false;
}

Engine::Vec2 ScenarioDriver::CanvasToPixels(Engine::Vec2 canvas) {
    return Engine::UiEventSystem::CanvasToPixels(canvas, platform->Loop().DrawableSize(GetRuntime()));
}

Engine::Vec2 ScenarioDriver::PixelsToCanvas(Engine::Vec2 pixels) {
    return Engine::UiEventSystem::PixelsToCanvas(pixels, platform->Loop().DrawableSize(GetRuntime()));
}

Engine::Vec2 ScenarioDriver::PointerCanvas() {
    if (!pointerKnown) return PixelsToCanvas(platform->Loop().DrawableSize(GetRuntime()) * 0.5f);
    return pointer;
}

void ScenarioDriver::SetPointer(Engine::Vec2 canvas, bool down) {
    pointer = canvas;
    pointerKnown = true;
    pointerDown = down;
    if (Engine::Input* input = GetRuntime().Find<Engine::Input>())
        input->SetPointer(CanvasToPixels(canvas), down);
}

bool ScenarioDriver::Evaluate(const std::string& name, QueryValue& value, std::string& error) {
    auto v = queries.Evaluate(GetRuntime(), name);
    if (!v) {
        error = fmt::format("no query named '{}'", name);
        return false;
    }
    value = *v;
    return true;
}

int ScenarioDriver::RunFile(const std::string& path) {
    const int status = LoadFile(path);
    return status != 0 ? status : Play();
}

int ScenarioDriver::Run(std::istream& script, const std::string& name) {
    const int status = Load(script, name);
    return status != 0 ? status : Play();
}

int ScenarioDriver::LoadFile(const std::string& path) {
    if (path == "-") return Load(std::cin, "<stdin>");
    std::ifstream file(path);
    if (!file) {
        err << "script: cannot read '" << path << "'\n";
        return 2;
    }
    return Load(file, path);
}

int ScenarioDriver::Load(std::istream& script, const std::string& name) {
    // Every line is checked before the first one runs: a typo at the end of a long scenario
    // should not cost the whole run.
    lines.clear();
    scriptName = name;
    std::string text;
    int number = 0;
    while (std::getline(script, text)) {
        ++number;
        ScriptLine line;
        if (!SplitScriptLine(text, number, line)) continue;
        const CommandRegistry::Entry* command = commands.Find(line.name);
        std::string problem = command ? (command->check ? command->check(line) : std::string())
                                      : fmt::format("unknown command '{}'", line.name);
        if (!problem.empty()) {
            err << fmt::format("{}:{}: malformed line '{}': {}\n", name, line.number, line.text, problem);
            lines.clear();
            return 2;
        }
        lines.push_back(std::move(line));
    }
    return 0;
}

int ScenarioDriver::Play() {
    const std::string& name = scriptName;
    for (const ScriptLine& line : lines) {
        if (platform->HasQuit() && !(line.name == "app" && !line.args.empty() && line.args[0] == "restart")) {
            err << fmt::format("{}:{}: '{}': the application has quit; only 'app restart' can follow\n", name,
                               line.number, line.text);
            return 1;
        }
        const CommandResult result = commands.Find(line.name)->run(*this, line);
        if (result.status != 0) {
            err << fmt::format("{}:{}: '{}': {}\n", name, line.number, line.text, result.message);
            return result.status;
        }
    }
    if (Engine::Prefs* prefs = GetRuntime().Find<Engine::Prefs>()) prefs->Save();
    return 0;
}
}  // namespace App
