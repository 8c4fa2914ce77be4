// The game's one persisted value format: signed 32-bit integers and booleans (1 and 0) under
// string keys in the platform's preferences store.
#pragma once
#include <cstdint>
#include <string>

namespace Files {
class Storage {
  public:
    Storage() = delete;

    // 0 when the key was never written.
    static std::int32_t GetInt(const std::string& index);
    static void SetInt(const std::string& index, std::int32_t value);
    // Only a stored 1 reads as true: 2 or -1 left by an older build are false.
    static bool GetBool(const std::string& index);
    static void SetBool(const std::string& index, bool value);
    // Read, add or subtract with 32-bit wrap-around, store; neither saves.
    static void IncreaseInt(const std::string& index, std::int32_t value);
    static void DecreaseInt(const std::string& index, std::int32_t value);
    // Commits the store to the device.
    static void Save();
    // Erases every key.
    static void Clear();
};
}  // namespace Files
