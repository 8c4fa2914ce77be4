// The game's one persisted value format: signed 32-bit integers and booleans (1 and 0) under
// string keys in the platform's preferences store. Keys are views, so a read or write of a
// stored key by its literal name costs no heap block, however long the name.
#pragma once
#include <cstdint>
#include <string_view>

namespace Files {
class Storage {
  public:
    Storage() = delete;

    // 0 when the key was never written.
    static std::int32_t GetInt(std::string_view index);
    // The checked read every stored count, index, state and moment goes through: a value
    // outside [min, max] (a damaged or hostile store) reads as `fallback`, and the first such
    // read of each key says so in the log. An absent key reads 0 before the check, as always.
    static std::int32_t GetIntIn(std::string_view index, std::int32_t min, std::int32_t max,
                                 std::int32_t fallback);
    // The same range, but a value outside it is pulled to the nearer end.
    static std::int32_t GetIntClamped(std::string_view index, std::int32_t min, std::int32_t max);
    static void SetInt(std::string_view index, std::int32_t value);
    // Only a stored 1 reads as true: 2 or -1 left by an older build are false.
    static bool GetBool(std::string_view index);
    static void SetBool(std::string_view index, bool value);
    // Read, add or subtract, store; neither saves. The result stops at the 32-bit ends rather
    // than wrapping (a count one past 2^31-1 stays there, it does not turn negative).
    static void IncreaseInt(std::string_view index, std::int32_t value);
    static void DecreaseInt(std::string_view index, std::int32_t value);
    // Commits the store to the device.
    static void Save();
    // Erases every key.
    static void Clear();
};
}  // namespace Files
