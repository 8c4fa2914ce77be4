// Loading a JSON text resource under "Json/" into a record, member names matching field names.
// A record supplies `void Read(const Engine::JsonValue&, Record&)` next to itself (found by
// argument-dependent lookup) and fills each field with Engine::ReadField(value, "name", field).
// Only the catalogue and the applications list include this, so the reader stays out of the
// widely included headers.
#pragma once
#include <string>

#include "engine/resources/Json.h"

namespace Files {
class Json {
  public:
    Json() = delete;

    // The resource ships with the game; a missing or malformed one is reported with its path
    // and ends the program cleanly.
    template <typename T>
    static T Get(const std::string& filename) {
        return Engine::LoadJsonRecord<T>("Json/" + filename);
    }
};
}  // namespace Files
