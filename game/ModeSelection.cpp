// Stepping through the modes and keeping the arrows to the ends of the list.
#include "game/ModeSelection.h"

#include "engine/core/GameObject.h"

namespace {
void SetActive(Engine::GameObject* object, bool value) {
    if (object) object->SetActive(value);
}
}  // namespace

void ModeSelection::Start() {
    for (std::size_t i = 0; i < Modes.size(); ++i) SetActive(Modes[i], i == 0);
    CurrentSelected = 0;
    SetActive(LeftArrow, false);
}

void ModeSelection::left() {
    Move(-1);
}

void ModeSelection::Right() {
    Move(+1);
}

void ModeSelection::Move(std::int32_t step) {
    if (Modes.empty()) return;
    const auto last = static_cast<std::int32_t>(Modes.size()) - 1;
    // An arrow pressed at an end (it should be hidden there) leaves the carousel where it is.
    const std::int32_t next = CurrentSelected + step;
    if (next < 0 || next > last) return;
    SetActive(Modes[static_cast<std::size_t>(CurrentSelected)], false);
    CurrentSelected = next;
    SetActive(Modes[static_cast<std::size_t>(CurrentSelected)], true);
    SetActive(LeftArrow, CurrentSelected != 0);
    if (CurrentSelected != 0) SetActive(RightArrow, CurrentSelected != last);
}
