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
    const Engine::Vec3 target(tilt, yaw, 0);
    Engine::Transform* t = gameObject->GetTransform();
    const Engine::Transform* parent = t->Parent();
    const unsigned parentVersion = parent ? parent->Version() : 0;
    // A still piece (a halo leaning back) on a parent that did not move would get the very
    // rotation it has: writing it again would only mark it and its children as changed.
    if (written && target == writtenTarget && parent == writtenParent &&
        parentVersion == writtenParentVersion && t->Version() == writtenVersion)
        return;
    t->SetEulerAngles(target);
    written = true;
    writtenTarget = target;
    writtenParent = parent;
    writtenParentVersion = parentVersion;
    writtenVersion = t->Version();
}
}  // namespace Content
