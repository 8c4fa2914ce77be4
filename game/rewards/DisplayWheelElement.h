// One slice of the wheel: its prize type and amount, and the face that shows it ("+N" with a
// gem, a ball or a plate). A prize that can no longer be given turns into its amount of gems.
#pragma once
#include <cstdint>

#include "game/rewards/DisplayWheel.h"
#include "game/world/Entity.h"

namespace Files::App::Entries {
class DisplayWheelElement : public Files::App::Entries::Entity {
  public:
    struct States {
        Files::CompnentNode* currency = nullptr;
        Files::CompnentNode* plate = nullptr;
        Files::CompnentNode* ball = nullptr;
    };

    States states;
    Misc::DisplayWheel::Type type = Misc::DisplayWheel::Type::NONE;
    std::int32_t parameter = 0;  // the gems a currency slice pays, or a sold-out item slice

    // Shows the face of the slice's prize, turning a sold-out ball or plate into currency.
    virtual void UpdateStates();

    void OnCreate() override;
};
}  // namespace Files::App::Entries
