// An on/off switch of the settings screen: a knob that slides, a colour per position and a
// label for each ("ON" while on, "OFF" while off). A click flips it before the bound handler
// runs, so the handler reads the new position.
#pragma once
#include <cstdint>

#include "engine/core/Types.h"
#include "framework/entities/Button.h"

namespace Files::Entities {
class Text;
}

namespace Files::App::Misc::Buttons {
class Switch : public Files::Entities::Button {
  public:
    enum class State : std::int32_t { NONE = 0, ENABLE = 1, DISABLE = 2 };

    static constexpr Engine::Color kEnabledColor{234.0f / 255.0f, 164.0f / 255.0f, 0.0f, 1.0f};
    static constexpr Engine::Color kDisabledColor{124.0f / 255.0f, 124.0f / 255.0f, 124.0f / 255.0f, 1.0f};
    static constexpr float kEnabledX = 40;
    // The knob rests a little further out on the off side.
    static constexpr float kDisabledX = -45;

    Files::CompnentNode* element = nullptr;  // the knob
    Files::Entities::Text* text1 = nullptr;  // shown while on
    Files::Entities::Text* text2 = nullptr;  // shown while off
    State state = State::NONE;

    virtual void OnEnabled(bool animation);
    virtual void OnDisabled(bool animation);
    // Nothing when `value` is the current position.
    virtual void ChangeState(State value, bool animation);
    // Flips ENABLE and DISABLE; a switch still in NONE stays there.
    virtual void ChangeState(bool animation);

    void OnPointerClick() override;

  private:
    void Show(Files::Entities::Text* shown, Files::Entities::Text* hidden, const Engine::Color& color,
              float x, bool animation);
};
}  // namespace Files::App::Misc::Buttons
