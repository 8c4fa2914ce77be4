// The daily gift calendar: at most once in 24 hours the next of seven days is offered, and its
// tile pays the day's reward when tapped. Missing more than 48 hours starts again at day 1.
#pragma once
#include <array>
#include <cstdint>

#include "game/screens/Screen.h"

namespace Files::Entities {
class Button;
}
namespace Files::App::Misc {
class DisplayPromotionElement;
}

namespace Files::App::Screens {
class ScreenPromotion : public Files::App::Screens::Screen {
  public:
    struct Buttons {
        Files::Entities::Button* close = nullptr;
    };

    Buttons buttons;
    Files::CompnentNode* background = nullptr;  // the sliding panel
    Files::CompnentNode* backdrop = nullptr;    // the full-screen dimmer that takes every touch
    Misc::DisplayPromotionElement* element1 = nullptr;
    Misc::DisplayPromotionElement* element2 = nullptr;
    Misc::DisplayPromotionElement* element3 = nullptr;
    Misc::DisplayPromotionElement* element4 = nullptr;
    Misc::DisplayPromotionElement* element5 = nullptr;
    Misc::DisplayPromotionElement* element6 = nullptr;
    Misc::DisplayPromotionElement* element7 = nullptr;
    std::int32_t index = 0;  // the day offered by this showing, 1 to 7

    static constexpr const char* TimeKey = "promotion.time";
    static constexpr const char* IndexKey = "promotion.index";
    static constexpr std::int32_t Days = 7;
    // The gems of each day; day 7 gives an item while one is left to draw.
    static constexpr std::array<std::int32_t, Days> Rewards{50, 100, 250, 500, 800, 1500, 5000};

    bool CustomShow() override;
    bool CustomHide() override;
    // Advances the calendar when a promotion is due, then brings the seven tiles in.
    void OnShow() override;
    void OnHide() override;
    // The day was collected: the screen closes.
    virtual void OnComplete();
    // Hides; then MENU at start-up, FINISH after a run (the loss decision's mission reward
    // first when the mission is complete), otherwise back to the previous state.
    virtual void OnClose();
    virtual std::int32_t GetIndex();
    // More than 24 hours since the last offer.
    virtual bool State();

    std::array<Misc::DisplayPromotionElement*, Days> Elements() const {
        return {element1, element2, element3, element4, element5, element6, element7};
    }
};
}  // namespace Files::App::Screens
