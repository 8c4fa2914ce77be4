// Mirrors the in-game gem text into the cash text.
#include "game/progress/currency.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Files::App::Misc {
void currency::Update() {
    Engine::Text* from = gamecurrency ? gamecurrency->GetComponent<Engine::Text>() : nullptr;
    Engine::Text* to = Cash ? Cash->GetComponent<Engine::Text>() : nullptr;
    if (from && to) to->SetText(from->GetText());
}
}  // namespace Files::App::Misc
