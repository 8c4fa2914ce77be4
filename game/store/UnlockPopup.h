// What the two unlock popups share: the large picture of the new ball or plate on a dark
// backdrop, its entrance and exit, the close button and the hide action the caller left.
#pragma once
#include <cstdint>

#include "game/screens/Popup.h"
#include "game/store/Item.h"

namespace Engine {
class AudioSource;
}
namespace Files::Entities {
class Button;
class Text;
}  // namespace Files::Entities

namespace Files::App::Popups {
class UnlockPopup : public Files::App::Popups::Popup {
  public:
    using Item = Files::App::Misc::Item;

    struct Buttons {
        Files::Entities::Button* close = nullptr;
    };
    struct Texts {
        Files::Entities::Text* title1 = nullptr;  // the heading for a ball
        Files::Entities::Text* title2 = nullptr;  // the heading for a plate
    };
    struct Audio {
        Engine::AudioSource* action = nullptr;  // the unlock fanfare
    };

    Buttons buttons;
    Texts texts;
    CompnentNode* background = nullptr;
    CompnentNode* decoration = nullptr;  // the turning glow
    CompnentNode* element1 = nullptr;    // the ball picture
    CompnentNode* element2 = nullptr;    // the plate picture
    Audio audio;
    Item::Type type = Item::Type::NONE;
    std::int32_t index = 0;
    Action action;  // run once the popup has hidden after a close

    bool CustomShow() override;
    bool CustomHide() override;
    void OnShow() override;
    // Runs the stored action; in FINISH the finish screen then takes its unlock offer down.
    void OnHide() override;
    virtual void OnClose();

    // True while either unlock popup is up: a second unlock must wait, or it would be
    // charged and granted unseen.
    bool IsBusy() const;

  protected:
    // Selects the item (unlocking it), shows the popup and plays the fanfare.
    void Present(Item& item, Action then);
};
}  // namespace Files::App::Popups
