// The finish screen's wheel offer: its look tells whether the wheel can be spun, and follows
// the lock while the button is up.
#pragma once
#include <cstdint>

#include "framework/entities/Button.h"

namespace Files::App {
class GameController;
}

namespace Files::App::Misc::Buttons {
class Wheel : public Files::Entities::Button {
  public:
    enum class State : std::int32_t { NONE = 0, ENABLE = 1, DISABLE = 2 };

    Files::App::GameController* controller = nullptr;
    Files::CompnentNode* stateEnable = nullptr;   // the available look
    Files::CompnentNode* stateDisable = nullptr;  // the locked look
    State state = State::NONE;

    virtual void ChangeState(State value);
    // Takes both looks down.
    virtual void OnStateChanged();
    // The entry hooks of ENABLE and DISABLE (not the engine's activity hooks).
    virtual void OnStateEnable();
    virtual void OnStateDisable();
    virtual void UpdateEnable();
    virtual void UpdateDisable();
    // The wheel is free: "wheel.time" is not in the future.
    static bool Available();

    void OnCreate() override;
    void Update() override;
};
}  // namespace Files::App::Misc::Buttons
