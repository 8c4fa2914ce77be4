// The scenario language: splitting lines, checking every line before anything runs, then
// playing them; the commands themselves are in their registry.
#include "app/ScenarioDriver.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>

#include "app/EngineCommands.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UiEventSystem.h"

namespace App {
namespace {
constexpr std::size_t MaxLineBytes = 64 * 1024;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

enum class LineRead { Line, TooLong, End };
// One line without its newline, never holding more than MaxLineBytes of it.
LineRead ReadLine(std::istream& in, std::string& text) {
    text.clear();
    std::streambuf* buffer = in.rdbuf();
    if (!buffer) return LineRead::End;
    bool any = false;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) break;
        any = true;
        if (c == '\n') break;
        if (text.size() == MaxLineBytes) return LineRead::TooLong;
        text.push_back(static_cast<char>(c));
    }
    return any ? LineRead::Line : LineRead::End;
}
}  // namespace

bool SplitScriptLine(const std::string& text, int number, ScriptLine& line) {
    line = ScriptLine{};
    line.number = number;
    line.text = text;
    while (!line.text.empty() && IsBlank(line.text.back())) line.text.pop_back();
    const std::string& t = line.text;
    // Words are split on blanks; a word that starts with a double quote runs to the closing
    // one (\" and \\ inside), so texts and keys with blanks fit in one word. A '#' that starts
    // a word outside quotes starts a comment; inside a word it is text ("#ff0000").
    std::vector<std::string> words;
    std::vector<std::size_t> starts;
    std::vector<char> quoted;
    std::size_t i = 0, end = 0, nameEndAt = 0;
    while (i < t.size()) {
        while (i < t.size() && IsBlank(t[i])) ++i;
        if (i == t.size() || t[i] == '#') break;
        const std::size_t start = i;
        std::string word;
        if (t[i] == '"') {
            bool closed = false;
            for (++i; i < t.size(); ++i) {
                if (t[i] == '\\' && i + 1 < t.size() && (t[i + 1] == '"' || t[i + 1] == '\\')) {
                    word += t[++i];
                } else if (t[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    word += t[i];
                }
            }
            if (!closed) {
                line.problem = "a quote is not closed";
            } else if (i < t.size() && !IsBlank(t[i])) {
                line.problem = "a closing quote must end its word";
            }
            if (!line.problem.empty()) break;
        } else {
            while (i < t.size() && !IsBlank(t[i])) ++i;
            word = t.substr(start, i - start);
        }
        words.push_back(std::move(word));
        starts.push_back(start);
        quoted.push_back(t[start] == '"');
        end = i;
        if (words.size() == 1) nameEndAt = i;
    }
    if (words.empty()) return !line.problem.empty();
    line.name = words.front();
    line.args.assign(words.begin() + 1, words.end());
    // The free text after the name, blanks kept, up to where the words (or the comment) end.
    const std::size_t nameEnd = std::min(nameEndAt, end);
    line.rest = t.substr(nameEnd, end - nameEnd);
    for (std::size_t k = 1; k < starts.size(); ++k) {
        line.argStarts.push_back(static_cast<std::uint32_t>(starts[k] - nameEnd));
        line.argQuoted.push_back(quoted[k]);
    }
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

// On failure only error is written and value keeps what it held; on success error is left alone.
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
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        err << "script: '" << path << "' is a directory, not a script\n";
        return 2;
    }
    std::ifstream file(path);
    if (!file) {
        err << "script: cannot read '" << path << "'\n";
        return 2;
    }
    return Load(file, path);
}

int ScenarioDriver::Load(std::istream& script, const std::string& name) {
    // Every line is checked before the first one runs: a typo at the end of a long scenario
    // should not cost the whole run. What is kept is the lines' own text, once.
    kept.clear();
    keptLines.clear();
    scriptName = name;
    const auto refuse = [&](int number, const std::string& why) {
        err << fmt::format("{}:{}: {}\n", name, number, why);
        kept.clear();
        keptLines.clear();
        return 2;
    };
    std::string text;
    ScriptLine line;
    for (int number = 1;; ++number) {
        const LineRead read = ReadLine(script, text);
        if (read == LineRead::End) break;
        // Not echoed: a line this long is a file that is not a script, or a runaway generator.
        if (read == LineRead::TooLong)
            return refuse(number, fmt::format("a line longer than {} bytes is refused", MaxLineBytes));
        if (!SplitScriptLine(text, number, line)) continue;
        std::string problem = line.problem;
        if (problem.empty()) {
            const CommandRegistry::Entry* command = commands.Find(line.name);
            problem = command ? (command->check ? command->check(line) : std::string())
                              : fmt::format("unknown command '{}'", line.name);
        }
        if (!problem.empty())
            return refuse(number, fmt::format("malformed line '{}': {}", line.text, problem));
        if (kept.size() + line.text.size() >= std::numeric_limits<std::uint32_t>::max())
            return refuse(number, "the script is too large");
        keptLines.push_back(
            {number, static_cast<std::uint32_t>(kept.size()), static_cast<std::uint32_t>(line.text.size())});
        kept += line.text;
    }
    return 0;
}

int ScenarioDriver::Play() {
    const std::string& name = scriptName;
    ScriptLine line;
    for (const KeptLine& k : keptLines) {
        SplitScriptLine(kept.substr(k.start, k.length), k.number, line);
        // A closed game can still have its clock and store changed, as time passes and files
        // change while it is not running; anything else waits for the restart.
        const bool whileClosed = line.name == "clock" || line.name == "prefs" ||
                                 (line.name == "app" && !line.args.empty() && line.args[0] == "restart");
        if (platform->HasQuit() && !whileClosed) {
            err << fmt::format(
                "{}:{}: '{}': the application has quit; only 'app restart', 'clock' and 'prefs' can follow\n",
                name, line.number, line.text);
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
