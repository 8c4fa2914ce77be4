// The list of other applications ("Json/structure.applications") is a text resource: any text
// must parse or be refused with a located message, and every entry that is kept must be one
// the list can show and link to (a package name, texts within their lengths).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/resources/Json.h"
#include "game/screens/ControllerApplications.h"

using Files::App::ControllerApplications;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::SetLogEnabled(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Engine::JsonResult parsed = Engine::JsonValue::Parse(text, "structure.applications");
    if (!parsed) {
        if (parsed.error.empty()) __builtin_trap();
        return 0;
    }
    ControllerApplications::Structure structure;
    Read(parsed.value, structure);
    for (const auto& application : structure.applications) {
        if (!ControllerApplications::IsPackageName(application.id)) __builtin_trap();
        if (application.name.size() > ControllerApplications::kMaxName) __builtin_trap();
        if (application.bundle.size() > ControllerApplications::kMaxBundle) __builtin_trap();
    }
    return 0;
}
