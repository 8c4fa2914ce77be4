// The screen of WHEEL: the disc with its spin button while the wheel is free, the countdown
// and a second button while it is locked, and the prize once the disc has stopped.
#pragma once
#include <cstdint>

#include "game/rewards/DisplayWheel.h"
#include "game/screens/Screen.h"

namespace Files::Entities {
class Button;
class Text;
}  // namespace Files::Entities

namespace Files::App::Screens {
class ScreenWheel : public Files::App::Screens::Screen {
  public:
    struct Buttons {
        Files::Entities::Button* close = nullptr;
        Files::Entities::Button* action1 = nullptr;  // spin, while the wheel is free
        Files::Entities::Button* action2 = nullptr;  // shown while the wheel is locked
    };
    struct Texts {
        Files::Entities::Text* title = nullptr;
    };

    Buttons buttons;
    Texts texts;
    Files::CompnentNode* background = nullptr;  // the backdrop, taking every touch
    Files::CompnentNode* decoration = nullptr;  // the header decoration
    Files::CompnentNode* counter = nullptr;     // the countdown display
    Misc::DisplayWheel* wheel = nullptr;

    static constexpr const char* TimeKey = "wheel.time";
    static constexpr std::int32_t LockSeconds = 3600;

    bool CustomShow() override;
    bool CustomHide() override { return false; }
    void OnShow() override;
    void OnHide() override;
    // The lock ran out while the screen is open: the spin button comes back.
    virtual void OnReset();
    virtual void OnWheelStart();
    virtual void OnWheelFinish(Misc::DisplayWheel::Type type, std::int32_t parameter);
    // Back to the state the wheel was opened from.
    virtual void OnClose();
    virtual void OnAction1();
    virtual void OnAction2();

    // The wheel can be spun: "wheel.time" is not in the future.
    static bool Available();
};
}  // namespace Files::App::Screens
