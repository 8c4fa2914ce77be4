// Persisted integers and booleans on top of the platform's preferences store.
#include "framework/Storage.h"

#include "engine/prefs/Prefs.h"

namespace Files {
namespace {
// The store is provided by the platform before any game code runs; without one (a bare tool
// or test runtime) reads give 0 and writes vanish rather than crash.
Engine::Prefs* Store() {
    return Engine::Prefs::Current();
}
}  // namespace

std::int32_t Storage::GetInt(const std::string& index) {
    Engine::Prefs* store = Store();
    return store ? store->GetInt(index, 0) : 0;
}

void Storage::SetInt(const std::string& index, std::int32_t value) {
    if (Engine::Prefs* store = Store()) store->SetInt(index, value);
}

bool Storage::GetBool(const std::string& index) {
    return GetInt(index) == 1;
}

void Storage::SetBool(const std::string& index, bool value) {
    SetInt(index, value ? 1 : 0);
}

void Storage::IncreaseInt(const std::string& index, std::int32_t value) {
    // Unsigned arithmetic wraps by definition; signed overflow would be undefined.
    const auto sum = static_cast<std::uint32_t>(GetInt(index)) + static_cast<std::uint32_t>(value);
    SetInt(index, static_cast<std::int32_t>(sum));
}

void Storage::DecreaseInt(const std::string& index, std::int32_t value) {
    const auto difference = static_cast<std::uint32_t>(GetInt(index)) - static_cast<std::uint32_t>(value);
    SetInt(index, static_cast<std::int32_t>(difference));
}

void Storage::Save() {
    if (Engine::Prefs* store = Store()) store->Save();
}

void Storage::Clear() {
    if (Engine::Prefs* store = Store()) store->DeleteAll();
}
}  // namespace Files
