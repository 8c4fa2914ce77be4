// The named values a scenario can read (`expect`, `until`, `print`). Names are exact
// ("frame") or patterns with one `*` ("prefs.*", "object.*.active"); every layer adds its own.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Runtime;
}

namespace App {
struct QueryValue {
    bool isNumber = true;
    double number = 0;
    std::string text;

    static QueryValue Number(double value) { return {true, value, {}}; }
    static QueryValue Word(std::string value) { return {false, 0, std::move(value)}; }
    // Integers without a decimal point, other numbers in their shortest exact form.
    std::string ToString() const;
    // A number when the whole word reads as one, else the word.
    static QueryValue Parse(std::string_view word);
};

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };
std::optional<CompareOp> ParseCompareOp(std::string_view op);
// Numbers compare numerically; if either side is a word both compare as strings.
bool Compare(const QueryValue& actual, CompareOp op, const QueryValue& expected);

class QueryRegistry {
  public:
    // `match` is what the `*` stood for ("" for an exact name).
    using Query = std::function<QueryValue(Engine::Runtime& runtime, std::string_view match)>;

    // A later registration of the same name replaces the earlier one.
    void Add(std::string name, Query query);
    bool Knows(std::string_view name) const;
    std::optional<QueryValue> Evaluate(Engine::Runtime& runtime, std::string_view name) const;

  private:
    struct Entry {
        std::string prefix, suffix;
        bool pattern;
        Query query;
    };
    const Entry* Match(std::string_view name, std::string_view& match) const;
    std::vector<Entry> entries;
};

// prefs.*, object.*.active, object.*.text, links, links.last, analytics, timescale, frame,
// clock (whole Unix seconds).
void RegisterEngineQueries(QueryRegistry& registry);
}  // namespace App
