// The gem reward popup: pays a given number of gems with a shower of gems and closes by itself
// about 2.5 s later. The calendar, the wheel and the social buttons pay through it; a reward
// asked for while one is still on screen waits its turn, so none is ever dropped.
#pragma once
#include <cstdint>
#include <deque>

#include "game/screens/Popup.h"

namespace Engine {
class AudioSource;
}

namespace Files::Entities {
class Text;
}

namespace Files::App::Popups {
class CurrencyPromotion : public Files::App::Popups::Popup {
  public:
    struct Audio {
        Engine::AudioSource* action = nullptr;  // plays when the gems are paid
    };

    Files::Entities::Text* text = nullptr;       // the amount
    Files::CompnentNode* currency = nullptr;     // the gem badge
    Files::CompnentNode* background = nullptr;   // the dimming layer; the gem shower's parent
    Files::CompnentNode* decoration1 = nullptr;  // the turning rays
    Files::CompnentNode* decoration2 = nullptr;  // the present picture
    Audio audio;
    std::int32_t value = 0;  // the gems of the showing

    bool CustomShow() override;
    bool CustomHide() override;
    void OnShow() override;
    void OnHide() override;
    // Pays `amount` gems: at once on screen when the popup is free, else right after the
    // showings already asked for.
    virtual void Show(std::int32_t amount);
    using Files::Panel::Show;

    // A random present picture.
    void OnCreate() override;

    // Rewards waiting for the popup, oldest first.
    const std::deque<std::int32_t>& Waiting() const { return waiting; }

  private:
    std::deque<std::int32_t> waiting;
    bool paid = true;  // the showing's gems have been paid

    void PayNow();
};
}  // namespace Files::App::Popups
