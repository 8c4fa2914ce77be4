// A slice's face, and the turn of a sold-out item prize into gems.
#include "game/rewards/DisplayWheelElement.h"

#include "game/GameController.h"
#include "game/rewards/RandomPrize.h"
#include "game/store/ControllerStore.h"

namespace Files::App::Entries {
namespace {
using Type = Misc::DisplayWheel::Type;

// The store's own count and the random unlock's draw look at different sets; the face shows
// an item only while both have one.
bool ItemsLeft(GameController* controller, Misc::Item::Type type) {
    ControllerStore* store = controller ? controller->controllers.store : nullptr;
    return store && store->GetCurrencyItemsCount(type, false) > 0 &&
           RandomPrize::DrawableCount(store, type) > 0;
}
}  // namespace

void DisplayWheelElement::OnCreate() {
    UpdateStates();
}

void DisplayWheelElement::UpdateStates() {
    for (CompnentNode* face : {states.currency, states.plate, states.ball})
        if (face) face->Destroy(true);
    if (type == Type::PLATE && !ItemsLeft(controller, Misc::Item::Type::PLATE)) type = Type::CURRENCY;
    if (type == Type::BALL && !ItemsLeft(controller, Misc::Item::Type::BALL)) type = Type::CURRENCY;
    CompnentNode* face = nullptr;
    switch (type) {
        case Type::PLATE:
            face = states.plate;
            break;
        case Type::BALL:
            face = states.ball;
            break;
        case Type::CURRENCY:
            face = states.currency;
            break;
        case Type::NONE:
            break;
    }
    if (face) face->Create(true);
}
}  // namespace Files::App::Entries
