// The mission reward popup: shown when a run ends with its mission complete, it pays the
// mission's gems once with a shower of gems in the middle of its entrance, and its close
// button leads to FINISH, where the next mission becomes current.
#pragma once
#include <cstdint>

#include "game/screens/Popup.h"

namespace Engine {
class AudioSource;
}

namespace Files::Entities {
class Button;
class Text;
}  // namespace Files::Entities

namespace Files::App::Popups {
class CurrencyMission : public Files::App::Popups::Popup {
  public:
    struct Buttons {
        Files::Entities::Button* close = nullptr;
    };
    struct Audio {
        Engine::AudioSource* action = nullptr;  // plays when the gems are paid
    };

    Buttons buttons;
    Audio audio;
    Files::Entities::Text* text = nullptr;       // the amount
    Files::CompnentNode* mission = nullptr;      // the mission panel
    Files::CompnentNode* currency = nullptr;     // the gem badge
    Files::CompnentNode* background = nullptr;   // the dimming layer; the gem shower's parent
    Files::CompnentNode* decoration1 = nullptr;  // the turning rays
    Files::CompnentNode* decoration2 = nullptr;  // the present picture

    bool CustomShow() override;
    bool CustomHide() override;
    // Ends any slow motion, then the popup's show work.
    void OnShow() override;
    void OnHide() override;
    // The close button: hide, then FINISH.
    virtual void OnClose();

    // A random present picture.
    void OnCreate() override;
    void OnDestroy() override;

    // The shower of `amount` gems over the y range [minY, maxY], then the payment; shared with
    // the other gem reward popups.
    static void Payout(Files::App::GameController* controller, Files::CompnentNode* parent,
                       Engine::AudioSource* sound, std::int32_t amount, double minY, double maxY);
};
}  // namespace Files::App::Popups
