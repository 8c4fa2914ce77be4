// A social button of the settings screen: it carries a "new" badge until it is first pressed,
// pays a one-time reward of 50 gems for that press, and opens the network's page every time.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "framework/entities/Button.h"

namespace Files::App {
class GameController;
}

namespace Files::App::Misc::Buttons {
class Social : public Files::Entities::Button {
  public:
    static constexpr std::int32_t kReward = 50;
    static constexpr double kPayDelay = 0.5;

    Files::App::GameController* controller = nullptr;
    Files::CompnentNode* background = nullptr;  // the "new" badge
    std::string index;                          // the storage key of the first press
    std::string link;                           // the network's page, a setting of the scene
    // Raised at the first press, once the key is written: the reward is now on its way.
    Engine::Event<> paid;

    ~Social() override;

    void OnCreate() override;
    void OnDestroy() override;
    void OnPointerClick() override;

    // True once this button's reward has been paid (or is on its way).
    bool IsPaid() const;

  private:
    void Pay();
};
}  // namespace Files::App::Misc::Buttons
