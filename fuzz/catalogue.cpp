// The store catalogue ("Json/structure.store") is a text resource anyone can edit: any text
// must parse or be refused with a located message, and any parsed tree must fill the
// catalogue's records and give keys and pictures without a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/resources/Json.h"
#include "game/store/ControllerStore.h"
#include "game/store/Item.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::SetLogEnabled(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Engine::JsonResult parsed = Engine::JsonValue::Parse(text, "structure.store");
    if (!parsed) {
        if (parsed.error.empty()) __builtin_trap();
        return 0;
    }
    Files::App::ControllerStore::Structure structure;
    Read(parsed.value, structure);
    std::size_t length = 0;
    for (auto& lists : structure.GetTypes())
        for (auto* list : lists) {
            if (!list) continue;
            for (Files::App::Misc::Item& item : *list) {
                // No store is open here: the stored record reads as never written.
                item.Reset();
                length += item.Key("state").size() + item.Picture().size();
            }
        }
    return length == 1 ? 1 : 0;
}
