// Size and presence copied from the ball.
#include "content/Follow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Content {
void Follow::LateUpdate() {
    if (!target) return;
    const float s = target->ActiveInHierarchy() ? target->GetTransform()->LocalScale().x : 0.0f;
    gameObject->GetTransform()->SetLocalScale(Engine::Vec3(s * baseScale));
}
}  // namespace Content
