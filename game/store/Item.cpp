// A catalogue item: selection with its one-selected-per-type rule, and its stored record.
#include "game/store/Item.h"

#include "engine/resources/Json.h"
#include "framework/Storage.h"
#include "game/GameController.h"
#include "game/store/ControllerStore.h"

namespace Files::App::Misc {
namespace {
// More missions or videos than anyone will ever need.
constexpr std::int32_t kMaxCount = 1000000;
}  // namespace

// Type is part of the key because an index is unique only within its type: ball 7 gives
// "store.element.1.7.state" for its state. Changing this format or the Type numbers cuts players
// off from their saved items.
std::string Item::Key(const std::string& field) const {
    return "store.element." + std::to_string(static_cast<std::int32_t>(type)) + "." + std::to_string(index) +
           "." + field;
}

std::string Item::Picture() const {
    return (type == Type::PLATE ? "Plates/" : "Balls/") + std::to_string(index);
}

// Deselected items come back here with NORMAL, which skips the search, so the recursion is one
// level deep. They pass recursive as true and only write their values; the outermost call flushes
// them all together.
void Item::ChangeState(Files::App::GameController* owner, State value, bool recursive) {
    state = value;
    if (value == State::SELECTED && owner && owner->controllers.store) {
        owner->controllers.store->ForEachItem([&](Item& other) {
            if (&other != this && other.type == type && other.state == State::SELECTED)
                other.ChangeState(owner, State::NORMAL, true);
        });
    }
    Save(recursive);
}

void Item::Reset() {
    // A state outside the enumeration reads as never saved; counts cannot go below 0.
    const std::int32_t stored =
        Storage::GetIntIn(Key("state"), 0, static_cast<std::int32_t>(State::LOCKED), 0);
    // Leaving here keeps the catalogue's counts as well as its state, so a fresh install starts
    // from the catalogue.
    if (stored <= 0) return;
    state = static_cast<State>(stored);
    missions = Storage::GetIntClamped(Key("missions"), 0, kMaxCount);
    video = Storage::GetIntClamped(Key("video"), 0, kMaxCount);
}

void Item::Save(bool recursive) {
    Storage::SetInt(Key("state"), static_cast<std::int32_t>(state));
    Storage::SetInt(Key("missions"), missions);
    Storage::SetInt(Key("video"), video);
    if (!recursive) Storage::Save();
}

// Enums arrive as plain numbers, so state 3 becomes LOCKED; renumbering an enum changes what the
// catalogue means.
void Read(const Engine::JsonValue& value, Item& item) {
    auto number = [&](std::string_view name) { return value.Get(name).AsInt(); };
    item.state = static_cast<Item::State>(number("state"));
    item.action = static_cast<Item::Action>(number("action"));
    item.category = static_cast<Item::Category>(number("category"));
    item.type = static_cast<Item::Type>(number("type"));
    item.index = number("index");
    item.price = number("price");
    item.missions = number("missions");
    item.video = number("video");
    item.update = number("update");
}
}  // namespace Files::App::Misc
