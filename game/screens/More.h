// The screen of MORE, the settings: switches for sound, music, vibration and reduced flashes,
// three social buttons, purchase restore, and a close button that goes back to the menu by the
// way of the screen the settings were opened from.
#pragma once
#include <string>
#include <vector>

#include "game/GameController.h"
#include "game/screens/Screen.h"

namespace Engine {
class AudioSource;
}
namespace Files::Entities {
class Button;
class Text;
}  // namespace Files::Entities
namespace Files::App::Misc::Buttons {
class Switch;
}

namespace Files::App::Screens {
class More : public Files::App::Screens::Screen {
  public:
    struct Buttons {
        Files::Entities::Button* facebook = nullptr;
        Files::Entities::Button* twitter = nullptr;
        Files::Entities::Button* instagram = nullptr;
        Files::Entities::Button* services = nullptr;
        Files::Entities::Button* restore = nullptr;
        Files::Entities::Button* ad = nullptr;
        Files::Entities::Button* close = nullptr;
        Misc::Buttons::Switch* sound = nullptr;
        Misc::Buttons::Switch* music = nullptr;
        Misc::Buttons::Switch* vibration = nullptr;
        Misc::Buttons::Switch* flashes = nullptr;
    };
    struct Texts {
        Files::Entities::Text* title = nullptr;
        Files::Entities::Text* sound = nullptr;
        Files::Entities::Text* music = nullptr;
        Files::Entities::Text* vibration = nullptr;
        Files::Entities::Text* flashes = nullptr;
        Files::Entities::Text* note = nullptr;    // a brief answer, such as the restore's
        Files::Entities::Text* follow = nullptr;  // the line under the social buttons
    };

    Buttons buttons;
    Texts texts;
    Files::CompnentNode* decoration1 = nullptr;  // the header band, the only decoration that moves
    Files::CompnentNode* decoration2 = nullptr;
    Files::CompnentNode* decoration3 = nullptr;
    Files::CompnentNode* background = nullptr;  // the backdrop, which also takes every press
    std::vector<Engine::AudioSource*> audios;   // switched on and off with the music
    // The state the settings were opened from: MENU, FINISH or the paused GAME.
    GameController::State opener = GameController::State::MENU;

    void OnShow() override;
    void OnHide() override;
    bool CustomShow() override;
    bool CustomHide() override;
    virtual void OnClose();
    virtual void OnFacebook() {}
    virtual void OnTwitter() {}
    virtual void OnInstagram() {}
    virtual void OnSound();
    virtual void OnMusic();
    virtual void OnMediations() {}
    virtual void UpdateSound();
    virtual void UpdateMusic();
    virtual void UpdateButtons();
    // Beyond the sound and music: the stored vibration and flash choices follow their switches.
    virtual void OnVibration();
    virtual void OnFlashes();
    // Asks the purchases service for what it can restore and says what came back.
    virtual void OnRestore();
    // The line under the social buttons promises the gems only while a button still pays them.
    void UpdateFollow();

    static constexpr const char* kFollow = "FOLLOW US";
    static constexpr const char* kFollowReward = "FOLLOW US  +50 GEMS";

  private:
    void Note(const std::string& text);
};
}  // namespace Files::App::Screens
