// Catching gems in the magnet zone of a run-character model.
#include "game/world/Magnet.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/world/Coin.h"

namespace Files::App::Entries {
void Magnet::OnTriggerEnter(Engine::Collider& collider) {
    Engine::GameObject* other = collider.gameObject;
    if (!other || !other->CompareTag("COIN")) return;
    // Every coin the magnet sweeps is asked once: not worth a remembered lookup on each.
    Coin* coin = other->GetComponentUnremembered<Coin>();
    if (!coin) return;
    coin->_magnet = this;
    coin->magnateactivated = true;
}

// The models are animated in place, so there is no root motion to hand over: stopping the
// ball's body is all that is left to do. The model's own body only carries the magnet zone,
// so the ball's is the first one above it.
void Magnet::StopCharacter() {
    Engine::GameObject* above = gameObject ? gameObject->Parent() : nullptr;
    if (auto* body = above ? above->GetComponentInParent<Engine::RigidBody>() : nullptr)
        body->SetKinematic(true);
}
}  // namespace Files::App::Entries
