// The popup of a paused run: resume, restart the run, return to the main menu or open the
// settings screen.
#pragma once

#include "game/screens/Popup.h"

namespace Files::Entities {
class Button;
class Text;
}  // namespace Files::Entities

namespace Files::App::Popups {
class Pause : public Files::App::Popups::Popup {
  public:
    struct Buttons {
        Files::Entities::Button* resume = nullptr;
        Files::Entities::Button* restart = nullptr;
        Files::Entities::Button* menu = nullptr;
        Files::Entities::Button* more = nullptr;
    };
    struct Texts {
        Files::Entities::Text* title = nullptr;
    };

    Buttons buttons;
    Texts texts;

    void OnShow() override;
    void OnHide() override;
    bool CustomShow() override;
    bool CustomHide() override;
    // Resume: the prepare screen comes first, the run goes on at the first touch.
    virtual void OnClose();
    virtual void OnRestart();
    virtual void OnMenu();
    virtual void OnMore();

  private:
    void Answered();
};
}  // namespace Files::App::Popups
