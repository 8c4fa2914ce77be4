// Directional light registration.
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderWorld.h"

namespace Engine {
// Keeps an enabled light registered with a RenderWorld; the remembered pointer prevents double
// registration and ensures removal from the same world, also when disable and destroy both run.
Vec3 Light::Direction() const {
    const Transform* t = GetTransform();
    return t ? glm::normalize(t->Forward()) : Vec3(0, 0, 1);
}

void Light::OnEnable() {
    if (world) return;
    world = RenderWorld::Current();
    if (world) world->Add(this);
}

void Light::OnDisable() {
    if (world) world->Remove(this);
    world = nullptr;
}

void Light::OnDestroy() {
    OnDisable();
}
}  // namespace Engine
