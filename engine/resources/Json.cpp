// JsonValue over nlohmann-json: values are views into a shared parsed document, so copying
// one around is cheap and nothing in the game has to include the parser.
#include "engine/resources/Json.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Engine {
// Parses JSON text, answers typed lookups on it and loads whole resources by path. Get and Index
// pass on the document's shared pointer with the address of an inner node, so a node stays valid
// while some value from that document lives, provided the tree is not changed after parsing.
// Lookups check the kind first and give null on a mismatch, so chained lookups need no tests in
// between. LoadJsonResource joins this to Resources and sends its failures through
// FatalResourceError.
struct JsonDocument {
    nlohmann::json root;
    std::string sourceName;
};

namespace {
using Json = nlohmann::json;

// The cast back from const void* holds because the stored addresses are taken from Json nodes
// inside a document. Callers rule out null first.
const Json* NodeOf(const void* node) {
    return static_cast<const Json*>(node);
}

std::function<void(const std::string&)>& FatalHandler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}

// nlohmann's messages start with "[json.exception.parse_error.101] parse error at line 3,
// column 5: "; the location is given our own way, so keep only what went wrong.
std::string Reason(const std::string& what) {
    std::string reason = what;
    if (auto bracket = reason.find("] ");
        reason.rfind("[json.exception", 0) == 0 && bracket != std::string::npos)
        reason.erase(0, bracket + 2);
    if (reason.rfind("parse error", 0) == 0)
        if (auto colon = reason.find(": "); colon != std::string::npos) reason.erase(0, colon + 2);
    return reason;
}

std::string Location(std::string_view text, std::size_t byte) {
    // `byte` counts the characters read, the offending one included.
    std::size_t at = std::min(byte > 0 ? byte - 1 : 0, text.size());
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < at; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    return std::to_string(line) + ":" + std::to_string(at - lineStart + 1);
}
}  // namespace

JsonResult JsonValue::Parse(std::string_view text, std::string sourceName) {
    auto doc = std::make_shared<JsonDocument>();
    doc->sourceName = std::move(sourceName);
    JsonResult result;
    try {
        doc->root = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        result.error = doc->sourceName + ":" + Location(text, e.byte) + ": " + Reason(e.what());
        return result;
    } catch (const std::exception& e) {
        // Failures other than syntax errors, such as a number too large for a double, carry no
        // byte position.
        result.error = doc->sourceName + ": " + Reason(e.what());
        return result;
    }
    // Taken before the move, because argument order is unspecified and doc could already be empty
    // inside the call. Moving the pointer leaves the tree where it is, so the address stays good.
    const void* root = &doc->root;
    result.value = JsonValue(std::move(doc), root);
    result.ok = true;
    return result;
}

JsonValue JsonValue::Get(std::string_view field) const {
    if (!IsObject()) return {};
    const Json& n = *NodeOf(node);
    auto it = n.find(std::string(field));
    // An absent member gives a value without a document, while a stored null keeps its own; IsNull
    // is true for both, and Has tells them apart.
    if (it == n.end()) return {};
    return JsonValue(doc, &*it);
}

JsonValue JsonValue::Index(std::size_t i) const {
    if (!IsArray() || i >= NodeOf(node)->size()) return {};
    return JsonValue(doc, &(*NodeOf(node))[i]);
}

// The kind test matters because the parser's size() is 1 for a number, string or bool.
std::size_t JsonValue::Size() const {
    return IsArray() || IsObject() ? NodeOf(node)->size() : 0;
}

bool JsonValue::Has(std::string_view field) const {
    return IsObject() && NodeOf(node)->contains(std::string(field));
}

std::vector<std::string> JsonValue::Keys() const {
    std::vector<std::string> keys;
    if (!IsObject()) return keys;
    for (const auto& [key, value] : NodeOf(node)->items()) keys.push_back(key);
    return keys;
}

bool JsonValue::IsArray() const {
    return node && NodeOf(node)->is_array();
}
bool JsonValue::IsObject() const {
    return node && NodeOf(node)->is_object();
}
bool JsonValue::IsNumber() const {
    return node && NodeOf(node)->is_number();
}
bool JsonValue::IsString() const {
    return node && NodeOf(node)->is_string();
}
bool JsonValue::IsBool() const {
    return node && NodeOf(node)->is_boolean();
}
bool JsonValue::IsNull() const {
    return !node || NodeOf(node)->is_null();
}

int JsonValue::AsInt() const {
    if (!IsNumber()) return 0;
    const Json& n = *NodeOf(node);
    constexpr auto lo = std::numeric_limits<int>::min();
    constexpr auto hi = std::numeric_limits<int>::max();
    // Must come before the next test, which is also true for unsigned numbers: a value above the
    // signed 64-bit range would turn negative there. 3000000000 becomes 2147483647.
    if (n.is_number_unsigned()) return static_cast<int>(std::min<std::uint64_t>(n.get<std::uint64_t>(), hi));
    if (n.is_number_integer())
        return static_cast<int>(std::clamp<std::int64_t>(n.get<std::int64_t>(), lo, hi));
    // Clamped before the cast, since converting an out-of-range double to int is undefined: -2.7
    // gives -2 and 1e10 gives 2147483647.
    double d = std::trunc(n.get<double>());
    return static_cast<int>(std::clamp<double>(d, lo, hi));
}

float JsonValue::AsFloat() const {
    return static_cast<float>(AsDouble());
}

double JsonValue::AsDouble() const {
    return IsNumber() ? NodeOf(node)->get<double>() : 0.0;
}

std::string JsonValue::AsString() const {
    return IsString() ? NodeOf(node)->get<std::string>() : std::string();
}

bool JsonValue::AsBool() const {
    return IsBool() && NodeOf(node)->get<bool>();
}

std::string JsonValue::Dump() const {
    return node ? NodeOf(node)->dump() : "null";
}

std::string JsonValue::SourceName() const {
    return doc ? doc->sourceName : std::string();
}

void FatalResourceError(const std::string& message) {
    Engine::Log("resources: fatal: " + message);
    // A handler that returns hands control back, so code after a call to this function must still
    // cope with the failure.
    if (const auto& handler = FatalHandler()) {
        handler(message);
        return;
    }
    std::exit(3);
}

std::function<void(const std::string&)> SetFatalHandler(std::function<void(const std::string&)> handler) {
    // Moving out leaves the stored handler unspecified until the next line assigns the new one.
    auto previous = std::move(FatalHandler());
    FatalHandler() = std::move(handler);
    return previous;
}

JsonValue LoadJsonResource(const std::string& path) {
    std::optional<Resources> fallback;
    const Resources* resources = Resources::Current();
    // With no registered Resources, a temporary one finds the assets folder itself; it lives in
    // the outer scope so the pointer lasts for the whole load.
    if (!resources) resources = &fallback.emplace();
    // LoadText refuses such a path too, but with the same nullopt as for a missing file; testing
    // here allows a distinct message.
    if (!Resources::IsSafePath(path)) {
        FatalResourceError("the resource path \"" + path +
                           "\" is not a relative path inside the assets folder");
        return {};
    }
    std::optional<std::string> text = resources->LoadText(path);
    if (!text) {
        FatalResourceError("the resource \"" + path + "\" is missing or unreadable in " +
                           resources->AssetsFolder());
        return {};
    }
    JsonResult parsed = JsonValue::Parse(*text, path);
    if (!parsed) {
        FatalResourceError("malformed resource " + parsed.error);
        return {};
    }
    return parsed.value;
}

bool Read(const JsonValue& v, int& out) {
    if (!v.IsNumber()) return false;
    out = v.AsInt();
    return true;
}

bool Read(const JsonValue& v, float& out) {
    if (!v.IsNumber()) return false;
    out = v.AsFloat();
    return true;
}

bool Read(const JsonValue& v, double& out) {
    if (!v.IsNumber()) return false;
    out = v.AsDouble();
    return true;
}

bool Read(const JsonValue& v, bool& out) {
    if (!v.IsBool()) return false;
    out = v.AsBool();
    return true;
}

bool Read(const JsonValue& v, std::string& out) {
    if (!v.IsString()) return false;
    out = v.AsString();
    return true;
}
}  // namespace Engine
