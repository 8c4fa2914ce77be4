// The wheel offer's two looks and the switch between them as the lock runs.
#include "game/rewards/Wheel.h"

#include "game/rewards/WheelTime.h"

namespace Files::App::Misc::Buttons {
// Keeps the look of the offer in line with the stored lock. OnCreate picks the first state, and
// Update compares the lock with the current state and switches through ChangeState, which takes
// both looks down before the entry hook brings up the new one.
bool Wheel::Available() {
    return WheelTime::Left() <= 0;
}

void Wheel::OnCreate() {
    Button::OnCreate();
    // NONE differs from both real states, so ChangeState cannot return early and the look is set
    // again on every creation.
    state = State::NONE;
    ChangeState(Available() ? State::ENABLE : State::DISABLE);
}

void Wheel::ChangeState(State value) {
    if (value == state) return;
    state = value;
    OnStateChanged();
    if (state == State::ENABLE) OnStateEnable();
    if (state == State::DISABLE) OnStateDisable();
}

void Wheel::OnStateChanged() {
    if (stateEnable) stateEnable->Destroy(true);
    if (stateDisable) stateDisable->Destroy(true);
}

void Wheel::OnStateEnable() {
    if (stateEnable) stateEnable->Create(true);
}

void Wheel::OnStateDisable() {
    if (stateDisable) stateDisable->Create(true);
}

void Wheel::Update() {
    Button::Update();
    if (state == State::ENABLE) UpdateEnable();
    if (state == State::DISABLE) UpdateDisable();
}

void Wheel::UpdateEnable() {
    if (!Available()) ChangeState(State::DISABLE);
}

void Wheel::UpdateDisable() {
    if (Available()) ChangeState(State::ENABLE);
}
}  // namespace Files::App::Misc::Buttons
