// The camera's clearance over the track: one ray down the camera's column each frame of play.
#include "content/CameraGuard.h"

#include <algorithm>
#include <cmath>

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
    if (!c || !c->cameras.parent || !c->cameras.main) return;
    Engine::Transform* eye = c->cameras.main->GetTransform();
    const float lift = c->state == Files::App::GameController::State::GAME ? Lift() : 0.0f;
    if (lift > 0) {
        Engine::Transform* rig = c->cameras.parent->GetTransform();
        rig->SetPosition(rig->Position() + Engine::Vec3(0, lift, 0));
    }
    // The ball hangs below and ahead of the camera by its place in the rig; lifted by `lift`,
    // the camera turns down by the angle that keeps the ball where it was in the picture.
    const Engine::Vec3 at = eye->LocalPosition();
    const float ahead = std::max(-at.z, 0.1f);
    const float turn = std::atan2(at.y + lift, ahead) - std::atan2(at.y, ahead);
    const float wanted = pitch + turn * 180.0f / 3.14159265f;
    if (std::abs(eye->LocalEulerAngles().x - wanted) > 1e-3f)
        eye->SetLocalEulerAngles(Engine::Vec3(wanted, 0, 0));
}

float CameraGuard::Lift() const {
    Files::App::GameController* c = controller;
    Engine::PhysicsWorld* physics = Engine::PhysicsWorld::Current();
    if (!physics) return 0;
    const Engine::Vec3 camera = c->cameras.main->GetTransform()->Position();
    // Gems and power-ups are zones, not surfaces: the ray passes through them.
    const bool triggers = physics->QueriesHitTriggers();
    physics->SetQueriesHitTriggers(false);
    Engine::RaycastHit hit;
    const bool found =
        physics->Raycast(camera + Engine::Vec3(0, reach, 0), Engine::Vec3(0, -1, 0), reach + clearance, &hit);
    physics->SetQueriesHitTriggers(triggers);
    if (!found || !hit.collider) return 0;
    const Engine::GameObject* piece = hit.collider->gameObject;
    if (c->character && piece == c->character->gameObject) return 0;
    return std::max(0.0f, hit.point.y + clearance - camera.y);
}
}  // namespace Content
