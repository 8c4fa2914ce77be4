// The one variant that shows.
#include "game/world/RandomActive.h"

#include "engine/core/GameObject.h"
#include "framework/Math.h"

// Hides every listed object, then shows one drawn at random; if the draw lands on a null entry,
// none of them shows.
void RandomActive::OnEnable() {
    if (Objects.empty()) return;
    for (Engine::GameObject* object : Objects)
        if (object) object->SetActive(false);
    Engine::GameObject* chosen =
        Objects[Files::Math::Random(0, static_cast<std::int32_t>(Objects.size()) - 1)];
    if (chosen) chosen->SetActive(true);
}
