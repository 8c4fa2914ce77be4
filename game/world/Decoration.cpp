// A roadside building's variant, height and sky tint.
#include "game/world/Decoration.h"

#include "engine/core/GameObject.h"
#include "framework/Math.h"
#include "framework/nodes/Node_Color.h"
#include "framework/nodes/Node_Misc.h"
#include "framework/nodes/Node_Position.h"
#include "game/GameController.h"
#include "game/world/CompnentEnvironment.h"

namespace Files::App::Entries {
void Decoration::OnCreate() {
    for (Engine::GameObject* building : Buildings)
        if (building) building->SetActive(false);
    const std::int32_t r = Files::Math::Random(0, 3);
    if (r < static_cast<std::int32_t>(Buildings.size()) && Buildings[r]) Buildings[r]->SetActive(true);
    Element::OnCreate();
    if (controller && controller->environment && controller->environment->parent)
        Node_Misc::SetParent(this, controller->environment->parent, false);
    if (!element) return;
    element->Create(true);
    // Now and then a building is nearly sunk, so the skyline is not one even row.
    const double top = Files::Math::Probably(20) ? Files::Math::Random(0.05, 0.07) : 0.3;
    Node_Position::SetPosition(element, 0, Files::Math::Random(-0.2, top), 0);
}

void Decoration::UpdateColor() {
    if (!element || !controller || !controller->environment) return;
    Node_Color::SetColor(element, controller->environment->GetBackgroundColor());
}
}  // namespace Files::App::Entries
