// The stored level ("levelno"): read within 0 (never written) and the last level, and moved on without ever
// passing it, so a damaged or hostile store still gives a level that can be finished.
#pragma once
#include <cstdint>

namespace Files::App {
class LevelNumber {
  public:
    LevelNumber() = delete;

    // Each level is 400 units longer than the one before; level 100 is about 40,000 units,
    // some twenty minutes at full speed. Past it the last level is played again.
    static constexpr std::int32_t Last = 100;
    static constexpr const char* Key = "levelno";

    static std::int32_t Stored();
    // The level after the stored one, kept at Last once it is reached.
    static void Advance();
};
}  // namespace Files::App
