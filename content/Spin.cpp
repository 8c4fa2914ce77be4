// Upright turning on game time.
#include "content/Spin.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace Content {
void Spin::LateUpdate() {
    angle = std::fmod(angle + degreesPerSecond * Engine::Runtime::Current().time.deltaTime, 360.0f);
    const float yaw = swing > 0 ? swing * std::sin(angle * 3.14159265f / 180.0f) : angle;
    gameObject->GetTransform()->SetEulerAngles(Engine::Vec3(tilt, yaw, 0));
}
}  // namespace Content
