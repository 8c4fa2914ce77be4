// The gem's flight.
#include "game/TweenGem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

// Awake stores the home position that Update restores on arrival; until a target is set, Update
// does nothing.
void TweenGem::Awake() {
    start = GetTransform()->Position();
}

void TweenGem::Update() {
    if (!target) return;
    Engine::Transform* t = GetTransform();
    const float dt = Engine::Runtime::Current().time.deltaTime;
    const Engine::Vec3 to = target->Position();
    const Engine::Vec3 now = t->Position();
    // At Speed 5, a 0.25 s frame gives 1.25, cut to 1, so a slow frame can't overshoot.
    t->SetPosition(now + (to - now) * std::clamp(Speed * dt, 0.0f, 1.0f));
    if (glm::length(to - t->Position()) < 5.0f) {
        gameObject->SetActive(false);
        t->SetPosition(start);
    }
}
