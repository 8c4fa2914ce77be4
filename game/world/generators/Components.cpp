// The generator base: its place and whether the track ahead is still short.
#include "game/world/generators/Components.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/CompnentNode.h"
#include "game/GameController.h"
#include "game/world/CompnentEnvironment.h"
#include "game/world/ComponentGenerator.h"

namespace Files::App::Generators {
void Components::Reset() {
    position = Engine::Vec3(0);
}

Engine::Vec3 Components::GetPosition() {
    return position;
}

bool Components::State() {
    if (!active) return false;
    // The generator this one hangs under owns the distance; the controller's is the fallback.
    ComponentGenerator* generator =
        gameObject ? gameObject->GetComponentInParent<ComponentGenerator>() : nullptr;
    if (!generator && controller) generator = controller->generator;
    if (!generator) return false;
    float camera = 0;
    float parent = 0;
    if (controller && controller->cameras.main)
        camera = controller->cameras.main->GetTransform()->Position().z;
    if (controller && controller->environment && controller->environment->parent)
        parent = controller->environment->parent->GetTransform()->Position().z;
    return position.z - (camera - parent) < generator->distance;
}
}  // namespace Files::App::Generators
