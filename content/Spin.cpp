// Upright turning on game time.
#include "content/Spin.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace Content {
// Sets the world rotation, not the local one, after the frame's updates, so a tilted parent cannot
// lean the piece.
void Spin::LateUpdate() {
    angle = std::fmod(angle + degreesPerSecond * Engine::Runtime::Current().time.deltaTime, 360.0f);
    gameObject->GetTransform()->SetEulerAngles(Engine::Vec3(0, angle, 0));
}
}  // namespace Content
