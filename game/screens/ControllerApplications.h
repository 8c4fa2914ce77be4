// The list of the maker's other applications, read once from "Json/structure.applications"
// when the controller is created, and a random pick from it for the finish screen's display.
// Entries are checked as they are read: one with a field missing, of the wrong type, too long,
// or with an identifier that is not a plain package name is left out and named in the log.
#pragma once
#include <string>
#include <vector>

#include "game/world/Entity.h"

namespace Engine {
class JsonValue;
}

namespace Files::App {
class ControllerApplications : public Files::App::Entries::Entity {
  public:
    struct Structure {
        struct Application {
            std::string id;      // the package identifier, checked
            std::string name;    // shown on the display
            std::string bundle;  // resource path of the icon sprite
        };
        std::vector<Application> applications;
    };

    static constexpr const char* kResource = "structure.applications";
    static constexpr std::size_t kMaxId = 100;
    static constexpr std::size_t kMaxName = 40;
    static constexpr std::size_t kMaxBundle = 100;

    Structure structure;

    // Reads the list once.
    void OnStart() override;
    // One entry, each equally likely; nullptr when the list is empty.
    const Structure::Application* GetApplication() const;
    // The store page of the entry's package.
    static std::string GetLink(const Structure::Application& application);

    // The check every entry passes: letters, digits, '_' and dots between them, as package
    // names are written, so it can be put in an address as it is.
    static bool IsPackageName(const std::string& id);
};

// Fills the list from the resource's value, skipping entries that fail the checks.
void Read(const Engine::JsonValue& value, ControllerApplications::Structure& structure);
}  // namespace Files::App
