// The heading over a group of store tiles: the group's title and how many of its items the
// player owns out of how many there are.
#pragma once
#include <cstdint>

#include "game/store/Item.h"
#include "game/world/Entity.h"

namespace Files::Entities {
class Text;
}

namespace Files::App::Misc {
class DisplayStoreSeparator : public Files::App::Entries::Entity {
  public:
    struct Texts {
        Files::Entities::Text* name = nullptr;
        Files::Entities::Text* count = nullptr;  // "owned / total" as ^1 and ^2
    };

    Texts texts;
    Item::Category category = Item::Category::NONE;
    Item::Type type = Item::Type::NONE;

    virtual void OnUpdateData();
    virtual void SetType(Item::Type value);
    virtual void SetCategory(Item::Category value);
};
}  // namespace Files::App::Misc
