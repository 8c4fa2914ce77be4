// The store catalogue of balls and plates, loaded once from "Json/structure.store" with the
// player's stored states laid over it, and the queries the store, the unlocks, the finish
// screen, the wheel and the environment ask of it.
#pragma once
#include <cstdint>
#include <vector>

#include "game/store/Item.h"
#include "game/world/Entity.h"

namespace Engine {
class JsonValue;
}

namespace Files::App {
class ControllerStore : public Files::App::Entries::Entity {
  public:
    using Item = Files::App::Misc::Item;
    using List = std::vector<Item>;
    // A type's category lists, in walk order.
    using Categories = std::vector<List*>;
    // [balls, plates].
    using Types = std::vector<Categories>;

    struct Structure {
        struct Balls {
            List social;
            List currency;
            List flag;
            List video;
            List mission;
            // [social, currency, flag, video, mission]
            virtual Categories GetCategories();
            virtual ~Balls() = default;
        };
        struct Plates {
            List currency;
            // [currency]
            virtual Categories GetCategories();
            virtual ~Plates() = default;
        };
        Balls balls;
        Plates plates;
        virtual Types GetTypes();
        virtual ~Structure() = default;
    };

    Structure structure;

    // Loads the catalogue and lays the stored states over it.
    void OnStart() override;

    virtual Types GetTypes();
    // The first item with that type and index, or nullptr.
    virtual Item* GetItemByIndex(Item::Type type, std::int32_t index);
    // Locked items that can be bought now (CURRENCY, or MISSION once reached), of `type` or of
    // any type for NONE; with `currency`, only those the balance pays for.
    virtual std::int32_t GetCurrencyItemsCount(Item::Type type, bool currency);
    virtual std::int32_t GetItemsCount();
    virtual std::int32_t GetItemsCount(Item::Type type, Item::Category category);
    // Owned ones when `state` is true, locked ones when false.
    virtual std::int32_t GetItemsCount(Item::Type type, Item::Category category, bool state);
    // The index of the first selected item of that type, 0 when none is.
    virtual std::int32_t GetCurrentIndex(Item::Type type);
    // A random owned (true) or buyable locked (false) item of that type, the random item
    // itself left out.
    virtual std::int32_t GetRandomIndex(Item::Type type, bool state);
    // The same draw, the buyable items limited to those priced at most `price`; 0 when there
    // is nothing to draw.
    virtual std::int32_t GetRandomIndex(Item::Type type, bool state, std::int32_t price);
    virtual std::int32_t GetRandomIndex(Item::Category category, bool state);

    // Calls `visit(item)` in walk order: types, then lists, then items. The lists are those of
    // GetTypes, in its order, named here so a walk builds no lists of lists on the heap (the
    // menu and the finish screen walk the catalogue at every visit).
    template <typename Visit>
    void ForEachItem(Visit&& visit) {
        List* const lists[] = {&structure.balls.social,  &structure.balls.currency,
                               &structure.balls.flag,    &structure.balls.video,
                               &structure.balls.mission, &structure.plates.currency};
        for (List* list : lists)
            for (Item& item : *list) visit(item);
    }
};

void Read(const Engine::JsonValue& value, ControllerStore::Structure::Balls& balls);
void Read(const Engine::JsonValue& value, ControllerStore::Structure::Plates& plates);
void Read(const Engine::JsonValue& value, ControllerStore::Structure& structure);
}  // namespace Files::App
