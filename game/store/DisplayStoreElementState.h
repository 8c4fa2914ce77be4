// A badge on a store tile (a price, the videos or missions still to go, a social network, the
// selection mark...), with an optional number filled from the item it is shown for.
#pragma once
#include "game/store/Item.h"
#include "game/world/Entity.h"

namespace Files::Entities {
class Text;
}

namespace Files::App::Misc {
class DisplayStoreElementState : public Files::App::Entries::Entity {
  public:
    Files::Entities::Text* text = nullptr;  // absent in badges without a number

    using CompnentNode::Create;
    // Makes the badge live and writes the item's number into it: the missions still needed
    // (then the price once they are done), the videos left, or the price of a gem item.
    virtual void Create(Item* item);
};
}  // namespace Files::App::Misc
