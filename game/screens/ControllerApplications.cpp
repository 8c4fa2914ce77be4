// Reading and checking the list of other applications, and the random pick.
#include "game/screens/ControllerApplications.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/resources/Json.h"
#include "framework/GameSettings.h"
#include "framework/Json.h"
#include "framework/Math.h"

namespace Files::App {
namespace {
using Application = ControllerApplications::Structure::Application;

// The field as a string of at most `limit` bytes, or why it cannot be used.
bool Text(const Engine::JsonValue& entry, std::string_view field, std::size_t limit, std::string& out,
          std::string& why) {
    const Engine::JsonValue value = entry.Get(field);
    // `why` is filled on failure and left alone on success; Read relies on that to tell good
    // entries from bad ones.
    if (!value.IsString()) {
        why = std::string("\"") + std::string(field) + "\" is missing or not a string";
        return false;
    }
    out = value.AsString();
    // The length is counted in bytes, not letters: a name of 21 two-byte letters takes 42 and
    // fails a limit of 40.
    if (out.empty() || out.size() > limit) {
        why = std::string("\"") + std::string(field) + "\" is empty or longer than " + std::to_string(limit);
        return false;
    }
    return true;
}
}  // namespace

bool ControllerApplications::IsPackageName(const std::string& id) {
    // The test for empty has to come first, because front() and back() are undefined on an empty
    // string.
    if (id.empty() || id.size() > kMaxId || id.front() == '.' || id.back() == '.') return false;
    char previous = 0;
    for (const char c : id) {
        // isalnum is undefined for negative values, which a plain char can hold for bytes above
        // 127; hence the cast.
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '_';
        if (!plain && c != '.') return false;
        // Two dots in a row would leave an empty part: "a..b" fails at its second dot, while "a.b"
        // passes.
        if (c == '.' && previous == '.') return false;
        previous = c;
    }
    return true;
}

void Read(const Engine::JsonValue& value, ControllerApplications::Structure& structure) {
    // Cleared first, so a second read replaces the list instead of adding to it, and a missing
    // array leaves it empty.
    structure.applications.clear();
    const Engine::JsonValue list = value.Get("applications");
    if (!list.IsArray()) {
        Engine::Log("applications: \"" + value.SourceName() +
                    "\" has no \"applications\" array; none are shown");
        return;
    }
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const Engine::JsonValue entry = list.Index(i);
        Application application;
        std::string why;
        // The chain stops at the first field that fails, so `why` names that field and is not
        // overwritten by a later one.
        const bool ok = entry.IsObject() &&
                        Text(entry, "id", ControllerApplications::kMaxId, application.id, why) &&
                        Text(entry, "name", ControllerApplications::kMaxName, application.name, why) &&
                        Text(entry, "bundle", ControllerApplications::kMaxBundle, application.bundle, why);
        if (ok && !ControllerApplications::IsPackageName(application.id))
            why = "\"id\" is not a package name";
        // For an entry that is not an object no field was looked at and `why` is still empty.
        // Without this line it would be added as an application with three empty strings.
        if (!entry.IsObject()) why = "it is not an object";
        if (!why.empty()) {
            Engine::Log("applications: entry " + std::to_string(i) + " of \"" + value.SourceName() +
                        "\" is left out: " + why);
            continue;
        }
        structure.applications.push_back(std::move(application));
    }
}

void ControllerApplications::OnStart() {
    Entity::OnStart();
    structure = Files::Json::Get<Structure>(kResource);
}

const ControllerApplications::Structure::Application* ControllerApplications::GetApplication() const {
    // An empty list would make `last` -1, so it is answered first.
    if (structure.applications.empty()) return nullptr;
    const std::int32_t last = static_cast<std::int32_t>(structure.applications.size()) - 1;
    // The pointer leads into the vector and holds only until the list is filled again; a caller
    // that needs the entry for longer copies it.
    return &structure.applications[static_cast<std::size_t>(Math::Random(0, last))];
}

std::string ControllerApplications::GetLink(const Structure::Application& application) {
    // The prefix of the live settings is preferred, with the built-in constant standing in while
    // there is no settings instance.
    const std::string prefix =
        GameSettings::instance ? GameSettings::instance->storeLinkPrefix : GameSettings::kStoreLinkPrefix;
    return prefix + application.id;
}
}  // namespace Files::App
