// The clock of the running power-up: which kind is on, how long it has left and what its bar
// shows. One pickup runs at a time and its end belongs to it alone: a later pickup replaces
// it, so an earlier timer can never cut a newer pickup short. The owner advances it with real
// seconds and simply stops advancing it while play is paused.
#pragma once
#include <cstdint>
#include <string>

namespace Files::App::Entries {
class PowerupTimers {
  public:
    // In the order of their upgrade slots ("power0" .. "power3") and bar pictures.
    enum class Kind : std::int32_t { NONE = -1, ENERGYDRINK = 0, MULTIPLIER = 1, MAGNET = 2, SLOWMO = 3 };
    static constexpr std::int32_t KindCount = 4;
    static constexpr std::int32_t MaxLevel = 6;

    // Real seconds a pickup lasts at upgrade level `level` (held to 0..6).
    static float Duration(Kind kind, std::int32_t level);
    // The stored upgrade level of the kind's slot, held to 0..6 when the store is damaged.
    static std::int32_t Level(Kind kind);
    // "power" followed by the slot number.
    static std::string LevelKey(std::int32_t slot);
    // The title shown at a pickup ("GEM X2 POWER", ...).
    static const char* Title(Kind kind);
    // Lower-case names for scripts: "energydrink", "multiplier", "magnet", "slowmo", "none".
    static const char* Name(Kind kind);

    // A pickup of `kind` for `seconds`; whatever ran before is over without its end.
    void Start(Kind kind, float seconds);
    // Moves the running pickup on by `realSeconds`. When its time is up it is over and its
    // kind is returned (the caller ends the effect); NONE otherwise.
    Kind Advance(float realSeconds);
    // Forgets the running pickup (a loss, a new ball): no end will come for it.
    void Clear();

    Kind Active() const { return kind; }
    float Left() const { return left; }  // the bar's value
    float Maximum() const { return maximum; }

  private:
    Kind kind = Kind::NONE;
    float left = 0;
    float maximum = 0;
};
}  // namespace Files::App::Entries
