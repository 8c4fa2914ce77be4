// A tile badge and the number it shows for its item.
#include "game/store/DisplayStoreElementState.h"

#include "framework/entities/Text.h"
#include "game/GameController.h"
#include "game/progress/ControllerMissions.h"

namespace Files::App::Misc {
void DisplayStoreElementState::Create(Item* item) {
    CompnentNode::Create(true);
    if (!text || !item) return;
    switch (item->category) {
        case Item::Category::MISSION: {
            const std::int32_t complete = controller && controller->controllers.mission
                                              ? controller->controllers.mission->GetCompleteMissions()
                                              : 0;
            text->SetData({complete < item->missions ? item->missions - complete : item->price});
            break;
        }
        case Item::Category::VIDEO:
            text->SetData({item->video});
            break;
        // One fixed text cannot suit every price: gem items show their own.
        case Item::Category::CURRENCY:
        case Item::Category::FLAG:
            text->SetData({item->price});
            break;
        default:
            break;
    }
}
}  // namespace Files::App::Misc
