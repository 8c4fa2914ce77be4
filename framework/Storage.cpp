// Persisted integers and booleans on top of the platform's preferences store.
#include "framework/Storage.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "framework/Saturating.h"

namespace Files {
namespace {
// The store is provided by the platform before any game code runs; without one (a bare tool
// or test runtime) reads give 0 and writes vanish rather than crash.
Engine::Prefs* Store() {
    return Engine::Prefs::Current();
}

// One line per key for the whole process: a damaged value is read every frame by some
// displays, and the log should say so once, not sixty times a second. Looked up before it is
// added, so a key already reported costs no string.
bool FirstReport(std::set<std::string, std::less<>>& reported, std::string_view index) {
    if (reported.find(index) != reported.end()) return false;
    reported.emplace(index);
    return true;
}

void ReportOutOfRange(std::string_view index, std::int32_t value, std::int32_t used) {
    static std::set<std::string, std::less<>> reported;
    if (!FirstReport(reported, index)) return;
    Engine::Log("storage: \"" + std::string(index) + "\" holds " + std::to_string(value) +
                ", outside its range; reading it as " + std::to_string(used));
}

// A text where a number belongs reads as an absent key (0), and says so once.
void ReportText(std::string_view index) {
    Engine::Prefs* store = Store();
    if (!store || !store->IsString(index)) return;
    static std::set<std::string, std::less<>> reported;
    if (!FirstReport(reported, index)) return;
    Engine::Log("storage: \"" + std::string(index) +
                "\" holds a text where a number belongs; reading it as absent");
}
}  // namespace

std::int32_t Storage::GetInt(std::string_view index) {
    Engine::Prefs* store = Store();
    return store ? store->GetInt(index, 0) : 0;
}

std::int32_t Storage::GetIntIn(std::string_view index, std::int32_t min, std::int32_t max,
                               std::int32_t fallback) {
    ReportText(index);
    const std::int32_t value = GetInt(index);
    if (value >= min && value <= max) return value;
    ReportOutOfRange(index, value, fallback);
    return fallback;
}

std::int32_t Storage::GetIntClamped(std::string_view index, std::int32_t min, std::int32_t max) {
    ReportText(index);
    const std::int32_t value = GetInt(index);
    if (value >= min && value <= max) return value;
    const std::int32_t nearer = value < min ? min : max;
    ReportOutOfRange(index, value, nearer);
    return nearer;
}

void Storage::SetInt(std::string_view index, std::int32_t value) {
    if (Engine::Prefs* store = Store()) store->SetInt(index, value);
}

bool Storage::GetBool(std::string_view index) {
    return GetInt(index) == 1;
}

void Storage::SetBool(std::string_view index, bool value) {
    SetInt(index, value ? 1 : 0);
}

void Storage::IncreaseInt(std::string_view index, std::int32_t value) {
    SetInt(index, Saturating::Add(GetInt(index), value));
}

void Storage::DecreaseInt(std::string_view index, std::int32_t value) {
    SetInt(index, Saturating::Subtract(GetInt(index), value));
}

void Storage::Save() {
    if (Engine::Prefs* store = Store()) store->Save();
}

void Storage::Clear() {
    if (Engine::Prefs* store = Store()) store->DeleteAll();
}
}  // namespace Files
