// The present popup: pays 50 gems with a shower half a second in, offers 100 more for a
// rewarded video, and closes with its close button once that has come in.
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
class CurrencyPresent : public Files::App::Popups::Popup {
  public:
    enum class Type : std::int32_t { NONE = 0, FIRST = 1, SECOND = 2 };
    struct Buttons {
        Files::Entities::Button* action = nullptr;
        Files::Entities::Button* close = nullptr;
    };
    struct Texts {
        Files::Entities::Text* currency = nullptr;  // the amount
    };
    struct Audio {
        Engine::AudioSource* action = nullptr;  // plays when the gems are paid
    };

    Buttons buttons;
    Texts texts;
    Files::CompnentNode* currency = nullptr;     // the gem badge
    Files::CompnentNode* background = nullptr;   // the dimming layer; the gem shower's parent
    Files::CompnentNode* decoration1 = nullptr;  // the turning rays
    Files::CompnentNode* decoration2 = nullptr;  // the present picture
    Audio audio;
    Type type = Type::NONE;

    static constexpr std::int32_t Reward = 50;

    bool CustomShow() override;
    bool CustomHide() override;
    void OnShow() override;
    void OnHide() override;
    // FIRST: with the action and close buttons; SECOND: no buttons, closes by itself.
    virtual void Show(Type value);
    using Files::Panel::Show;
    // The action button's work is bound in the scene.
    virtual void OnAction() {}
    virtual void OnClose();

    void OnCreate() override;
    void OnDestroy() override;
};
}  // namespace Files::App::Popups
