// Query names, values and comparisons, and the engine's own queries.
#include "app/QueryRegistry.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/CommandRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Analytics.h"
#include "engine/services/Links.h"
#include "engine/ui/Text.h"

namespace App {
std::string QueryValue::ToString() const {
    if (!isNumber) return text;
    // The finite and size checks come before the cast, since converting a double that long long
    // cannot hold is undefined. 3.0 prints as "3"; fractions, infinities and whole numbers from
    // 1e15 up take the general format below.
    if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e15)
        return fmt::format("{}", static_cast<long long>(number));
    return fmt::format("{}", number);
}

QueryValue QueryValue::Parse(std::string_view word) {
    double value = 0;
    if (ParseNumber(word, value)) return Number(value);
    return Word(std::string(word));
}

// Any other spelling, such as "=", gives nullopt and leaves the error to the caller.
std::optional<CompareOp> ParseCompareOp(std::string_view op) {
    if (op == "==") return CompareOp::Equal;
    if (op == "!=") return CompareOp::NotEqual;
    if (op == "<") return CompareOp::Less;
    if (op == "<=") return CompareOp::LessEqual;
    if (op == ">") return CompareOp::Greater;
    if (op == ">=") return CompareOp::GreaterEqual;
    return std::nullopt;
}

namespace {
// Serves both halves of Compare: ints for an order already worked out against 0, and strings,
// which compare character by character.
template <typename T>
bool Apply(const T& a, CompareOp op, const T& b) {
    switch (op) {
        case CompareOp::Equal:
            return a == b;
        case CompareOp::NotEqual:
            return a != b;
        case CompareOp::Less:
            return a < b;
        case CompareOp::LessEqual:
            return a <= b;
        case CompareOp::Greater:
            return a > b;
        case CompareOp::GreaterEqual:
            return a >= b;
    }
    return false;
}
}  // namespace

bool Compare(const QueryValue& actual, CompareOp op, const QueryValue& expected) {
    if (actual.isNumber && expected.isNumber) {
        // Game values are single-precision floats: equal within what a float can tell apart.
        // Whole numbers (counts, stored moments in seconds) are exact: a moment a minute off
        // is not the same moment, however large the number.
        const bool whole =
            std::trunc(actual.number) == actual.number && std::trunc(expected.number) == expected.number;
        // Relative to the expected value but never under 1e-6: a float 0.1 is off by about 1.5e-9
        // as a double and still equals 0.1. One fractional side is enough to bring the tolerance
        // in, so 2.9999999 equals 3.
        const double tolerance = whole ? 0.0 : 1e-6 * std::max(1.0, std::fabs(expected.number));
        const double diff = actual.number - expected.number;
        // Reducing the difference to -1, 0 or 1 first gives all six operators the same tolerance:
        // a value just above the expected one passes <= and fails >.
        const int order = std::fabs(diff) <= tolerance ? 0 : (diff < 0 ? -1 : 1);
        return Apply(order, op, 0);
    }
    // A number is compared here in its printed form, so 0 against "none" becomes "0" against
    // "none".
    return Apply(actual.ToString(), op, expected.ToString());
}

// Splits the name at its first star: "object.*.text" is kept as prefix "object." and suffix
// ".text". An exact name sits whole in the prefix with an empty suffix.
void QueryRegistry::Add(std::string name, Query query) {
    Entry entry;
    const auto star = name.find('*');
    entry.pattern = star != std::string::npos;
    entry.prefix = entry.pattern ? name.substr(0, star) : name;
    entry.suffix = entry.pattern ? name.substr(star + 1) : std::string();
    entry.query = std::move(query);
    for (Entry& e : entries)
        if (e.pattern == entry.pattern && e.prefix == entry.prefix && e.suffix == entry.suffix) {
            // Replacing in place keeps the entry's position, which decides between equally
            // specific patterns in Match.
            e = std::move(entry);
            return;
        }
    entries.push_back(std::move(entry));
}

// On success `match` is a view into `name`, so it lasts only as long as the caller's characters.
// The returned entry points into the vector, and a later Add may move it.
const QueryRegistry::Entry* QueryRegistry::Match(std::string_view name, std::string_view& match) const {
    // Exact names get a pass of their own, so they win over patterns whatever the order of
    // registration.
    for (const Entry& e : entries)
        if (!e.pattern && e.prefix == name) {
            match = {};
            return &e;
        }
    // The most specific pattern wins: "object.*.text" before a plain "object.*".
    const Entry* best = nullptr;
    std::size_t bestLength = 0;
    for (const Entry& e : entries) {
        if (!e.pattern) continue;
        const std::size_t fixed = e.prefix.size() + e.suffix.size();
        // The name must be longer than prefix and suffix together, so the star stands for at least
        // one character and the two cannot overlap: "prefs." alone does not match "prefs.*".
        if (name.size() <= fixed || !name.starts_with(e.prefix) || !name.ends_with(e.suffix)) continue;
        // The strict comparison leaves a tie with the pattern registered first.
        if (!best || fixed > bestLength) {
            best = &e;
            bestLength = fixed;
        }
    }
    // bestLength is the fixed part of the winner: "object.Ball0.text" has 17 characters, 12 of
    // them fixed, so 5 are taken from index 7, "Ball0".
    if (best) match = name.substr(best->prefix.size(), name.size() - bestLength);
    return best;
}

// Runs no query and needs no runtime, so a name can be checked before there is a game.
bool QueryRegistry::Knows(std::string_view name) const {
    std::string_view match;
    return Match(name, match) != nullptr;
}

// nullopt means only that no entry matches the name. A query that finds nothing to read says so in
// its value, such as "missing" or -1.
std::optional<QueryValue> QueryRegistry::Evaluate(Engine::Runtime& runtime, std::string_view name) const {
    std::string_view match;
    const Entry* e = Match(name, match);
    if (!e) return std::nullopt;
    return e->query(runtime, match);
}

void RegisterEngineQueries(QueryRegistry& registry) {
    using Engine::Runtime;
    registry.Add("prefs.*", [](Runtime& rt, std::string_view key) {
        const Engine::Prefs* prefs = rt.Find<Engine::Prefs>();
        const std::string k(key);
        // An absent key reads as 0, the same as a stored 0.
        if (!prefs || !prefs->HasKey(k)) return QueryValue::Number(0);
        if (prefs->IsString(k)) return QueryValue::Word(prefs->GetString(k));
        return QueryValue::Number(prefs->GetInt(k));
    });
    registry.Add("object.*.active", [](Runtime& rt, std::string_view path) {
        const Engine::GameObject* o = rt.GetScene().Find(path);
        if (!o) return QueryValue::Word("missing");
        return QueryValue::Number(o->ActiveInHierarchy() ? 1 : 0);
    });
    registry.Add("object.*.text", [](Runtime& rt, std::string_view path) {
        const Engine::GameObject* o = rt.GetScene().Find(path);
        if (!o) return QueryValue::Word("missing");
        const Engine::Text* text = o->GetComponent<Engine::Text>();
        // "none" tells an object without a Text from a path that finds no object, which is
        // "missing".
        if (!text) return QueryValue::Word("none");
        // Stays a word even when it is all digits, so ordering goes by characters: a label "10" is
        // less than 9.
        return QueryValue::Word(text->text);
    });
    registry.Add("links", [](Runtime& rt, std::string_view) {
        const Engine::Links* links = rt.Find<Engine::Links>();
        return QueryValue::Number(links ? static_cast<double>(links->Opened().Count()) : 0);
    });
    registry.Add("links.last", [](Runtime& rt, std::string_view) {
        const Engine::Links* links = rt.Find<Engine::Links>();
        // The empty check must come before Back, which needs an element to return.
        if (!links || links->Opened().Empty()) return QueryValue::Word("none");
        return QueryValue::Word(links->Opened().Back());
    });
    registry.Add("analytics", [](Runtime& rt, std::string_view) {
        const Engine::Analytics* analytics = rt.Find<Engine::Analytics>();
        return QueryValue::Number(analytics ? static_cast<double>(analytics->Events().Count()) : 0);
    });
    registry.Add("timescale",
                 [](Runtime& rt, std::string_view) { return QueryValue::Number(rt.time.timeScale); });
    registry.Add("clock", [](Runtime& rt, std::string_view) {
        // Rounded down to whole seconds so that Compare uses its exact branch when the expected
        // moment is whole too.
        return QueryValue::Number(std::floor(rt.clock.UnixSeconds()));
    });
    registry.Add("frame", [](Runtime& rt, std::string_view) {
        return QueryValue::Number(static_cast<double>(rt.time.frameCount));
    });
}
}  // namespace App
