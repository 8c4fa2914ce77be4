// The camera's clearance over the track: one ray down the camera's column each frame of play.
#include "content/CameraGuard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/CompnentNode.h"
#include "game/GameController.h"
#include "game/world/Character.h"

namespace Content {
void CameraGuard::LateUpdate() {
    Files::App::GameController* c = controller;
    if (!c || c->state != Files::App::GameController::State::GAME || !c->cameras.parent || !c->cameras.main)
        return;
    Engine::PhysicsWorld* physics = Engine::PhysicsWorld::Current();
    if (!physics) return;
    const Engine::Vec3 camera = c->cameras.main->GetTransform()->Position();
    // Gems and power-ups are zones, not surfaces: the ray passes through them.
    const bool triggers = physics->QueriesHitTriggers();
    physics->SetQueriesHitTriggers(false);
    Engine::RaycastHit hit;
    const bool found =
        physics->Raycast(camera + Engine::Vec3(0, reach, 0), Engine::Vec3(0, -1, 0), reach + clearance, &hit);
    physics->SetQueriesHitTriggers(triggers);
    if (!found || !hit.collider) return;
    const Engine::GameObject* piece = hit.collider->gameObject;
    if (c->character && piece == c->character->gameObject) return;
    const float lift = hit.point.y + clearance - camera.y;
    if (lift <= 0) return;
    Engine::Transform* rig = c->cameras.parent->GetTransform();
    rig->SetPosition(rig->Position() + Engine::Vec3(0, lift, 0));
}
}  // namespace Content
