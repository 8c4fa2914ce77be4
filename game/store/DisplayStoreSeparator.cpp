// A store heading: its title by category and its owned/total count.
#include "game/store/DisplayStoreSeparator.h"

#include "framework/entities/Text.h"
#include "game/GameController.h"
#include "game/store/ControllerStore.h"

namespace Files::App::Misc {
namespace {
// Gives null for NONE or an unknown number, and OnUpdateData then leaves the heading's present
// text alone.
const char* Title(Item::Category category) {
    switch (category) {
        case Item::Category::SOCIAL:
            return "SOCIAL BALLS";
        case Item::Category::CURRENCY:
            return "CURRENCY BALLS";
        case Item::Category::FLAG:
            return "FLAG BALLS";
        case Item::Category::VIDEO:
            return "VIDEO BALLS";
        case Item::Category::MISSION:
            return "CHALLENGE BALLS";
        default:
            return nullptr;
    }
}
}  // namespace

void DisplayStoreSeparator::SetType(Item::Type value) {
    type = value;
    OnUpdateData();
}

// ScreenStore sets the category before the type, so the first refresh counts with type NONE; the
// refresh from SetType then puts the right numbers in.
void DisplayStoreSeparator::SetCategory(Item::Category value) {
    category = value;
    OnUpdateData();
}

// Title and count are filled independently: a missing title still lets the count update, and
// without a store the count keeps its old text. Owned goes first, total second.
void DisplayStoreSeparator::OnUpdateData() {
    if (const char* title = Title(category); title && texts.name) texts.name->SetText(title);
    ControllerStore* store = controller ? controller->controllers.store : nullptr;
    if (texts.count && store)
        texts.count->SetData(
            {store->GetItemsCount(type, category, true), store->GetItemsCount(type, category)});
}
}  // namespace Files::App::Misc
