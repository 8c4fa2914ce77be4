// The one-in-five draw of an occasional decoration.
#include "game/baloonspawn.h"

#include "engine/core/GameObject.h"
#include "framework/Math.h"

void baloonspawn::Start() {
    if (!(Files::Math::Random(0.0, 1.0) <= 0.2)) gameObject->SetActive(false);
}
