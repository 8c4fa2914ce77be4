// A read-only view of parsed JSON and the helpers that fill the game's records by field name.
// Absent fields and values of the wrong kind read as 0, "" or false, so a record keeps working
// when its file lacks a member. The parser behind it stays out of this header.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {
struct JsonResult;
struct JsonDocument;  // the parsed tree, private to Json.cpp

class JsonValue {
  public:
    JsonValue() = default;  // null

    static JsonResult Parse(std::string_view text, std::string sourceName);

    // A member of an object; null when absent or when this is not an object.
    JsonValue Get(std::string_view field) const;
    JsonValue operator[](std::string_view field) const { return Get(field); }
    // An element of an array; null when out of range or when this is not an array.
    JsonValue Index(std::size_t i) const;
    // Elements of an array or members of an object; 0 for anything else.
    std::size_t Size() const;
    bool Has(std::string_view field) const;
    // Member names of an object, sorted.
    std::vector<std::string> Keys() const;

    bool IsArray() const;
    bool IsObject() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsBool() const;
    bool IsNull() const;

    // Numbers convert (floats truncate toward zero and saturate at the int range); anything
    // else reads 0, "" or false.
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsString() const;
    bool AsBool() const;

    // Compact JSON text of this value, for messages.
    std::string Dump() const;
    // The name given to Parse, for messages about this document.
    std::string SourceName() const;

  private:
    JsonValue(std::shared_ptr<const JsonDocument> doc, const void* node) : doc(std::move(doc)), node(node) {}
    std::shared_ptr<const JsonDocument> doc;
    const void* node = nullptr;  // a node inside doc
};

struct JsonResult {
    bool ok = false;
    JsonValue value;
    std::string error;  // "<source>:<line>:<column>: <what went wrong>" when !ok
    explicit operator bool() const { return ok; }
};

// Logs the message and ends the program with status 3, or calls the handler set for tests.
void FatalResourceError(const std::string& message);
// Replaces the exit for tests; nullptr restores it. Returns the previous handler.
std::function<void(const std::string&)> SetFatalHandler(std::function<void(const std::string&)> handler);

// Loads and parses a text resource; a missing or malformed one is fatal (see above). When the
// fatal handler returns, the result is null.
JsonValue LoadJsonResource(const std::string& path);

// Value readers: true when `v` had the right kind and `out` was set; otherwise `out` is kept.
// Records get theirs from the game: `void Read(const JsonValue&, MyRecord&)`, found by
// argument-dependent lookup next to the record.
bool Read(const JsonValue& v, int& out);
bool Read(const JsonValue& v, float& out);
bool Read(const JsonValue& v, double& out);
bool Read(const JsonValue& v, bool& out);
bool Read(const JsonValue& v, std::string& out);

template <class T>
bool Read(const JsonValue& v, std::vector<T>& out);

namespace JsonDetail {
// Record readers may return void; treat them as having read something.
template <class T>
bool Call(const JsonValue& v, T& out) {
    if constexpr (std::is_void_v<decltype(Read(v, out))>) {
        Read(v, out);
        return true;
    } else {
        return static_cast<bool>(Read(v, out));
    }
}
}  // namespace JsonDetail

// Fills `out` from the member `name` of `v`; an absent or null member keeps `out` as it is.
template <class T>
bool ReadField(const JsonValue& v, std::string_view name, T& out) {
    JsonValue field = v.Get(name);
    if (field.IsNull()) return false;
    return JsonDetail::Call(field, out);
}

template <class T>
bool Read(const JsonValue& v, std::vector<T>& out) {
    if (!v.IsArray()) return false;
    out.clear();
    out.resize(v.Size());
    for (std::size_t i = 0; i < out.size(); ++i) JsonDetail::Call(v.Index(i), out[i]);
    return true;
}

// A new record of type T from the resource at `path`, filled by the record's Read.
template <class T>
T LoadJsonRecord(const std::string& path) {
    T record{};
    JsonValue v = LoadJsonResource(path);
    if (!v.IsNull()) JsonDetail::Call(v, record);
    return record;
}
}  // namespace Engine
