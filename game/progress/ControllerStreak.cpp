// The streak index and the glow refresh of the live plates.
#include "game/progress/ControllerStreak.h"

#include "framework/Pool.h"
#include "game/GameController.h"
#include "game/world/ComponentElements.h"
#include "game/world/Plate.h"

namespace Files::App {
void ControllerStreak::OnIndexUpdate() {
    Files::Pool* plates = controller->elements->plate;
    for (Files::CompnentNode* node : plates->GetElements()) {
        // The pool also holds plates that are not in use; these are passed over.
        if (!node->states.create) continue;
        if (auto* plate = dynamic_cast<Files::App::Entries::Plate*>(node)) plate->UpdateDecoration();
    }
}

std::int32_t ControllerStreak::GetIndex() {
    return index;
}

std::int32_t ControllerStreak::UpdateIndex() {
    index += 1;
    // The index changes before the refresh, so plates that read it see the new count.
    OnIndexUpdate();
    return index;
}

void ControllerStreak::Reset() {
    index = 0;
    // Refreshing here too keeps live plates from showing the old streak.
    OnIndexUpdate();
}
}  // namespace Files::App
