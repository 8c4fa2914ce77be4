// The gem's bob and its flight to a magnet that caught it.
#include "game/world/Coin.h"

#include "engine/core/Transform.h"
#include "framework/nodes/Tweener_Misc.h"
#include "framework/nodes/Tweener_Move.h"
#include "game/world/Eased.h"
#include "game/world/Magnet.h"

namespace Files::App::Entries {
void Coin::OnCreate() {
    Element::OnCreate();
    Sequence({Eased(Tweener_Move::MoveBy(this, 0.5, 0, 0.4, 0), Engine::Ease::InOutSine),
              Eased(Tweener_Move::MoveBy(this, 0.5, 0, -0.4, 0), Engine::Ease::InOutSine),
              Tweener_Misc::Loops(this)});
}

void Coin::Update() {
    if (!magnateactivated || !_magnet || !_magnet->gameObject) return;
    Engine::Transform* self = GetTransform();
    // Aim a little below the magnet so the gem meets the ball's body, not the model's head.
    const Engine::Vec3 target = _magnet->GetTransform()->Position() - Engine::Vec3(0, 1, 0);
    const Engine::Vec3 position = self->Position();
    self->SetPosition(position + (target - position) * 0.45f);
}
}  // namespace Files::App::Entries
