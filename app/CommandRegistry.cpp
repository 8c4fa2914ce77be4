// Command lookup and the argument checks commands share.
#include "app/CommandRegistry.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace App {
// Keeps commands in a plain list searched by exact name, and gives their checks shared helpers for
// counting arguments, parsing numbers and taking free text. Registering a known name swaps its
// check and run in place, so names stay unique and the lookup's first match is the only one.
void CommandRegistry::Add(std::string name, Check check, Run run) {
    for (Entry& e : entries)
        if (e.name == name) {
            e.check = std::move(check);
            e.run = std::move(run);
            return;
        }
    entries.push_back({std::move(name), std::move(check), std::move(run)});
}

// The pointer leads into the vector, so a later Add that grows the list can leave it dangling.
const CommandRegistry::Entry* CommandRegistry::Find(std::string_view name) const {
    for (const Entry& e : entries)
        if (e.name == name) return &e;
    return nullptr;
}

std::string CheckArgCount(const ScriptLine& line, std::size_t min, std::size_t max) {
    const std::size_t n = line.args.size();
    if (n >= min && n <= max) return {};
    if (min == max)
        return fmt::format("'{}' takes {} argument{}, not {}", line.name, min, min == 1 ? "" : "s", n);
    return fmt::format("'{}' takes {} to {} arguments, not {}", line.name, min, max, n);
}

bool ParseNumber(std::string_view word, double& out) {
    if (word.empty()) return false;
    const char* begin = word.data();
    const char* end = begin + word.size();
    // std::from_chars does not accept a leading plus, so it is stepped over here.
    if (*begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    // The whole word must be used up: "12px" fails, though out already holds 12, so callers must
    // go by the result. Infinity and NaN parse but are refused.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool ParseInteger(std::string_view word, long long& out) {
    if (word.empty()) return false;
    const char* begin = word.data();
    const char* end = begin + word.size();
    if (*begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}
std::string TextFrom(const ScriptLine& line, std::size_t index) {
    if (index >= line.args.size()) return {};
    if (index + 1 == line.args.size() && index < line.argQuoted.size() && line.argQuoted[index])
        return line.args[index];
    // Cutting from the raw text keeps the blanks between words, which joining the arguments would
    // lose.
    if (index < line.argStarts.size()) return line.rest.substr(line.argStarts[index]);
    // A line made by hand (not split): the words joined by one blank.
    std::string text;
    for (std::size_t i = index; i < line.args.size(); ++i) text += (i == index ? "" : " ") + line.args[i];
    return text;
}
}  // namespace App
