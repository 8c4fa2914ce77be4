// The wheel's countdown to the next free spin; when it runs out while the wheel is open and
// nothing is moving, the spin button comes back.
#pragma once
#include <cstdint>

#include "game/world/Entity.h"

namespace Files::Entities {
class Text;
}

namespace Files::App::Misc {
class DisplayWheelCounter : public Files::App::Entries::Entity {
  public:
    Files::Entities::Text* text = nullptr;  // hours, minutes, seconds left

    // The stored "wheel.time".
    virtual std::int32_t GetTime();

    void OnEnable() override;
    void Update() override;

  private:
    std::int64_t shown = -1;  // the seconds left that the text shows
};
}  // namespace Files::App::Misc
