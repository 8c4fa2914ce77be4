// One day's tile of the gift calendar: a later day waits, today's day pulses and flashes and
// can be tapped, a collected day turns green with a check.
#pragma once
#include <cstdint>

#include "framework/entities/Button.h"

namespace Files::App {
class GameController;
}
namespace Files::Entities {
class Text;
}

namespace Files::App::Misc {
class DisplayPromotionElement : public Files::Entities::Button {
  public:
    enum class State : std::int32_t { NONE = 0, NORMAL = 1, COMPLETE = 2, CURRENT = 3 };

    Files::App::GameController* controller = nullptr;
    Files::Entities::Text* text1 = nullptr;      // the day's reward; hidden while the day is current
    Files::Entities::Text* text2 = nullptr;      // scene content ("DAY n")
    Files::CompnentNode* decoration1 = nullptr;  // scene content
    Files::CompnentNode* decoration2 = nullptr;  // scene content
    Files::CompnentNode* face = nullptr;         // the tile's picture, which takes its colours
    Files::CompnentNode* check = nullptr;        // shown on a collected day
    Files::CompnentNode* current = nullptr;      // today's reward and call to tap, shown while current
    std::int32_t index = 0;                      // the day, 1 to 7
    State p = State::NONE;                       // the state before the last change
    State state = State::NONE;

    static constexpr Engine::Color Normal{58 / 255.0f, 141 / 255.0f, 180 / 255.0f, 1};
    static constexpr Engine::Color Seventh{184 / 255.0f, 32 / 255.0f, 255 / 255.0f, 1};
    static constexpr Engine::Color Collected{0, 145 / 255.0f, 95 / 255.0f, 1};

    virtual void OnNormal();
    virtual void OnCurrent();
    virtual void OnComplete();
    virtual void OnStateChanged();
    // Acts even when the state does not change.
    virtual void ChangeState(State value);
    // The day's own colour before it is collected.
    Engine::Color BaseColor() const;
    // What takes the tile's colours: its face, or the tile itself without one.
    Files::CompnentNode* Tinted();

    // Decides its state from the day the calendar offers.
    void OnCreate() override;
    void OnDestroy() override {}
    // Only today's tile collects.
    void OnPointerClick() override;
};
}  // namespace Files::App::Misc
