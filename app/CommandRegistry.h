// The commands of the scenario language by name. The engine's own are registered by the
// driver; later layers add theirs (the game adds `autopilot`'s bot) the same way.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace App {
class ScenarioDriver;

// One script line, split on blanks after the comment is cut off.
struct ScriptLine {
    int number = 0;
    std::string text;                      // the line as written, for messages
    std::string name;                      // the first word
    std::vector<std::string> args;         // the other words
    std::string rest;                      // everything after the name, blanks kept (free text)
    std::vector<std::uint32_t> argStarts;  // where each argument starts in `rest`
    std::vector<char> argQuoted;           // whether it was written in quotes
    std::string problem;                   // why the line cannot be split (a quote left open)
};

struct CommandResult {
    int status = 0;  // 0 go on, 1 a failed check or an impossible action
    std::string message;
    static CommandResult Ok() { return {}; }
    static CommandResult Fail(std::string why) { return {1, std::move(why)}; }
};

class CommandRegistry {
  public:
    // Empty when the line is well-formed, else what is wrong with it (the script exits 2).
    using Check = std::function<std::string(const ScriptLine& line)>;
    using Run = std::function<CommandResult(ScenarioDriver& driver, const ScriptLine& line)>;

    // A later registration of the same name replaces the earlier one.
    void Add(std::string name, Check check, Run run);
    struct Entry {
        std::string name;
        Check check;
        Run run;
    };
    const Entry* Find(std::string_view name) const;

  private:
    std::vector<Entry> entries;
};

// Helpers for checks: the argument count, numbers, words from a fixed set.
std::string CheckArgCount(const ScriptLine& line, std::size_t min, std::size_t max);
bool ParseNumber(std::string_view word, double& out);
bool ParseInteger(std::string_view word, long long& out);
// The line's free text from argument `index` on, blanks inside kept ("prefs set-string K a b");
// a last argument written in quotes is its text without them.
std::string TextFrom(const ScriptLine& line, std::size_t index);
}  // namespace App
