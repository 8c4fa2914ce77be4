// Durations by upgrade level and the countdown of the running power-up.
#include "game/world/PowerupTimers.h"

#include "framework/Storage.h"

namespace Files::App::Entries {
namespace {
// Turns a kind and an upgrade level into a duration and runs one countdown. The static lookups
// share a table indexed by slot and answer 0, "" or "none" for a kind outside it. Start fills the
// state, Advance drains it and reports the end once, and Clear empties it with no report.
struct KindInfo {
    float perLevel;
    float base;
    const char* title;
    const char* name;
};
// Indexed by the kind's slot.
constexpr KindInfo kKinds[PowerupTimers::KindCount] = {
    {2, 2, "ENERGYDRINK POWER", "energydrink"},
    {4, 4, "GEM X2 POWER", "multiplier"},
    {5, 10, "MAGNET POWER", "magnet"},
    {5, 5, "SLOW-MO POWER", "slowmo"},
};

// NONE is -1, so it fails here and never reaches the table as an index.
bool Valid(PowerupTimers::Kind kind) {
    const auto slot = static_cast<std::int32_t>(kind);
    return slot >= 0 && slot < PowerupTimers::KindCount;
}
}  // namespace

float PowerupTimers::Duration(Kind kind, std::int32_t level) {
    if (!Valid(kind)) return 0;
    const KindInfo& info = kKinds[static_cast<std::int32_t>(kind)];
    // The level is held to 0..6 first: MAGNET at level 9 counts as 6 and lasts 5 * 6 + 10 = 40.
    const std::int32_t l = level < 0 ? 0 : (level > MaxLevel ? MaxLevel : level);
    return info.perLevel * static_cast<float>(l) + info.base;
}

std::int32_t PowerupTimers::Level(Kind kind) {
    if (!Valid(kind)) return 0;
    return Files::Storage::GetIntClamped(LevelKey(static_cast<std::int32_t>(kind)), 0, MaxLevel);
}

std::string PowerupTimers::LevelKey(std::int32_t slot) {
    return "power" + std::to_string(slot);
}

const char* PowerupTimers::Title(Kind kind) {
    return Valid(kind) ? kKinds[static_cast<std::int32_t>(kind)].title : "";
}

const char* PowerupTimers::Name(Kind kind) {
    return Valid(kind) ? kKinds[static_cast<std::int32_t>(kind)].name : "none";
}

void PowerupTimers::Start(Kind value, float seconds) {
    kind = value;
    maximum = seconds;
    left = seconds;
}

PowerupTimers::Kind PowerupTimers::Advance(float realSeconds) {
    if (kind == Kind::NONE) return Kind::NONE;
    left -= realSeconds;
    // Exactly zero already counts as over.
    if (left > 0) return Kind::NONE;
    // Kept aside because Clear overwrites the kind.
    const Kind ended = kind;
    Clear();
    return ended;
}

void PowerupTimers::Clear() {
    kind = Kind::NONE;
    left = 0;
    maximum = 0;
}
}  // namespace Files::App::Entries
