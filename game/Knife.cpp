// The knife's hits.
#include "game/Knife.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"

// The `hit` flag picks the reaction and is never cleared, so the upward throw happens once per
// knife.
void Knife::HitKnife() {
    auto* body = gameObject->GetComponent<Engine::RigidBody>();
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    if (!hit) {
        hit = true;
        // At 0.4 one game second lasts 2.5 real ones.
        if (runtime) runtime->time.timeScale = 0.4f;
        if (body) {
            body->AddForce(Engine::Vec3(0, 2500, 0));
            body->AddTorque(Engine::Vec3(2000, 0, 0));
        }
        return;
    }
    if (!body) return;
    body->SetFreezeRotation(true, true, true);
    // Switching to kinematic and back drops the remaining motion, so the push below starts from
    // rest.
    body->SetKinematic(true);
    body->SetKinematic(false);
    body->AddForce(GetTransform()->Up() * 5000.0f);
}

void Knife::OnDestroy() {
    // A knife never hit leaves the time scale alone.
    if (!hit) return;
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) runtime->time.timeScale = 1.0f;
}
