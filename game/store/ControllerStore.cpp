// The store catalogue: loading with the stored overlay, and the counts and draws asked of it.
#include "game/store/ControllerStore.h"

#include <limits>

#include "engine/resources/Json.h"
#include "framework/Json.h"
#include "framework/Math.h"
#include "game/GameController.h"
#include "game/progress/ComponentCounter.h"
#include "game/progress/ControllerMissions.h"
#include "game/screens/PanelCalls.h"

namespace Files::App {
using Item = Files::App::Misc::Item;

// Loads the catalogue of balls and plates and answers counts, lookups and random draws over it.
// OnStart fills the structure through the Read functions, has each item reset itself and then
// tells the store screen that the content is there. The queries keep no results: each walks the
// items again with ForEachItem, so a changed item counts at once. That walk cannot stop early, so
// lookups for a first match guard themselves with a flag or pointer. A new list has to be added to
// its GetCategories, its Read and ForEachItem alike, or some of them will miss it.
ControllerStore::Categories ControllerStore::Structure::Balls::GetCategories() {
    return {&social, &currency, &flag, &video, &mission};
}

ControllerStore::Categories ControllerStore::Structure::Plates::GetCategories() {
    return {&currency};
}

// The entries point at the lists of this very structure, so a change made through them changes the
// catalogue.
ControllerStore::Types ControllerStore::Structure::GetTypes() {
    return {balls.GetCategories(), plates.GetCategories()};
}

void Read(const Engine::JsonValue& value, ControllerStore::Structure::Balls& balls) {
    Engine::ReadField(value, "social", balls.social);
    Engine::ReadField(value, "currency", balls.currency);
    Engine::ReadField(value, "flag", balls.flag);
    Engine::ReadField(value, "video", balls.video);
    Engine::ReadField(value, "mission", balls.mission);
}

void Read(const Engine::JsonValue& value, ControllerStore::Structure::Plates& plates) {
    Engine::ReadField(value, "currency", plates.currency);
}

void Read(const Engine::JsonValue& value, ControllerStore::Structure& structure) {
    Engine::ReadField(value, "balls", structure.balls);
    Engine::ReadField(value, "plates", structure.plates);
}

void ControllerStore::OnStart() {
    // Replaces the lists, so an Item pointer taken before this line must not be used after it.
    structure = Files::Json::Get<Structure>("structure.store");
    ForEachItem([](Item& item) { item.Reset(); });
    // Comes last because the screen should find the items with their states already reset.
    PanelCalls::Do(controller->screens.store, [](auto* screen) { screen->OnContent(); });
}

ControllerStore::Types ControllerStore::GetTypes() {
    return structure.GetTypes();
}

// Balls and plates may use the same index, so the type is part of the key. The result points into
// the catalogue's own list and is not a copy.
Item* ControllerStore::GetItemByIndex(Item::Type type, std::int32_t index) {
    Item* found = nullptr;
    ForEachItem([&](Item& item) {
        if (!found && item.type == type && item.index == index) found = &item;
    });
    return found;
}

std::int32_t ControllerStore::GetCurrencyItemsCount(Item::Type type, bool currency) {
    // A mission item is offered once the numbering has passed it, skipped missions included.
    const std::int32_t reached = controller->controllers.mission->GetCurrentMissionIndex() - 1;
    // Read once before the walk, so all items are measured against the same balance. With 120, a
    // price of 120 still counts and 121 does not.
    const std::int32_t balance = controller->counter->GetCurrency();
    std::int32_t count = 0;
    ForEachItem([&](Item& item) {
        if (item.state != Item::State::LOCKED || item.action != Item::Action::NONE) return;
        if (type != Item::Type::NONE && item.type != type) return;
        // With the current mission at 6, reached is 5: an item asking for 5 missions counts, one
        // asking for 6 does not.
        const bool buyable = item.category == Item::Category::CURRENCY ||
                             (item.category == Item::Category::MISSION && item.missions <= reached);
        if (!buyable) return;
        if (currency && item.price > balance) return;
        ++count;
    });
    return count;
}

std::int32_t ControllerStore::GetItemsCount() {
    std::int32_t count = 0;
    ForEachItem([&](Item&) { ++count; });
    return count;
}

std::int32_t ControllerStore::GetItemsCount(Item::Type type, Item::Category category) {
    std::int32_t count = 0;
    ForEachItem([&](Item& item) {
        if (item.type == type && item.category == category) ++count;
    });
    return count;
}

std::int32_t ControllerStore::GetItemsCount(Item::Type type, Item::Category category, bool state) {
    std::int32_t count = 0;
    ForEachItem([&](Item& item) {
        if (item.type != type || item.category != category) return;
        // The two sides are separate tests, so an item that is neither owned nor LOCKED would be
        // in neither count.
        if (state ? item.IsOwned() : item.state == Item::State::LOCKED) ++count;
    });
    return count;
}

std::int32_t ControllerStore::GetCurrentIndex(Item::Type type) {
    std::int32_t index = 0;
    bool found = false;
    ForEachItem([&](Item& item) {
        if (!found && item.type == type && item.state == Item::State::SELECTED) {
            index = item.index;
            found = true;
        }
    });
    return index;
}

namespace {
std::int32_t Draw(const std::vector<std::int32_t>& indices) {
    // The callers guarantee an entry; an empty list gives the "no item" index instead of
    // reading past the end.
    if (indices.empty()) return 0;
    // The upper bound is the last valid position: three entries ask for 0 to 2.
    return indices[static_cast<std::size_t>(
        Files::Math::Random(0, static_cast<std::int32_t>(indices.size()) - 1))];
}
}  // namespace

std::int32_t ControllerStore::GetRandomIndex(Item::Type type, bool state) {
    // The largest 32-bit limit switches the price test off in effect.
    return GetRandomIndex(type, state, std::numeric_limits<std::int32_t>::max());
}

std::int32_t ControllerStore::GetRandomIndex(Item::Type type, bool state, std::int32_t price) {
    // Kept between draws (a draw never nests), so the menu's draws stay off the heap.
    static std::vector<std::int32_t> owned;
    static std::vector<std::int32_t> buyable;
    owned.clear();
    buyable.clear();
    ForEachItem([&](Item& item) {
        // The random item is skipped for both lists, so a draw cannot land on the item that asks
        // for a draw.
        if (item.type != type || item.action == Item::Action::RANDOM) return;
        if (item.IsOwned())
            owned.push_back(item.index);
        else if (item.state == Item::State::LOCKED && item.action == Item::Action::NONE &&
                 (item.category == Item::Category::CURRENCY || item.category == Item::Category::FLAG) &&
                 item.price <= price)
            buyable.push_back(item.index);
    });
    // The price limits only the buyable list; owned items are drawn whatever they cost.
    return Draw(state ? owned : buyable);
}

// No type is asked for, so balls and plates of one category are drawn from the same list.
std::int32_t ControllerStore::GetRandomIndex(Item::Category category, bool state) {
    static std::vector<std::int32_t> normal;
    static std::vector<std::int32_t> locked;
    // Starts with a single 0, so this draw always has an entry and may give 0 even when items
    // exist: NORMAL items 3 and 7 make the list 0, 3, 7. A SELECTED item is in neither list.
    normal.assign(1, 0);
    locked.clear();
    ForEachItem([&](Item& item) {
        if (item.category != category || item.action == Item::Action::RANDOM) return;
        if (item.state == Item::State::NORMAL)
            normal.push_back(item.index);
        else if (item.state == Item::State::LOCKED)
            locked.push_back(item.index);
    });
    return Draw(state ? normal : locked);
}
}  // namespace Files::App
