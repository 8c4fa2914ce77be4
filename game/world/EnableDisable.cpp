// Hiding the hurdles beside a shown power-up.
#include "game/world/EnableDisable.h"

#include "engine/core/GameObject.h"

namespace Files::App::Entries {
void EnableDisable::OnEnable() {
    if (hurdles) hurdles->SetActive(false);
}
}  // namespace Files::App::Entries
