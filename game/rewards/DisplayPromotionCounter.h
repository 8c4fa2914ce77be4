// The countdown to the next gift while the calendar is open; the calendar closes when it runs out.
#pragma once
#include <cstdint>

#include "game/world/Entity.h"

namespace Files::Entities {
class Text;
}

namespace Files::App::Misc {
class DisplayPromotionCounter : public Files::App::Entries::Entity {
  public:
    Files::Entities::Text* text = nullptr;  // hours, minutes, seconds

    // When the next promotion becomes due: "promotion.time" plus 24 hours.
    virtual std::int32_t GetTime();

    // Each showing of the calendar: the text is filled anew and the close can be asked again.
    void OnEnable() override;
    void Update() override;

  private:
    bool closed = false;      // the close was asked for once this showing
    std::int64_t shown = -1;  // the seconds left that the text shows
};
}  // namespace Files::App::Misc
