// The screen of FINISH: the run's score, the mission panel, the main button (restart, or next
// after a completed level), one changing offer, one social button drawn at random, store, more,
// a second share button and the timed present. The hub from which the player restarts, returns
// to the menu or goes to the store, settings or wheel.
#pragma once
#include <cstdint>

#include "game/screens/Screen.h"

namespace Files::Entities {
class Button;
class Text;
}  // namespace Files::Entities

namespace Files::App::Screens {
class ScreenFinish : public Files::App::Screens::Screen {
  public:
    struct Buttons {
        Files::Entities::Button* restart = nullptr;
        Files::Entities::Button* next = nullptr;
        Files::Entities::Button* store = nullptr;
        Files::Entities::Button* more = nullptr;
        Files::Entities::Button* facebook = nullptr;
        Files::Entities::Button* twitter = nullptr;
        Files::Entities::Button* instagram = nullptr;
        Files::Entities::Button* rate = nullptr;
        Files::Entities::Button* video = nullptr;
        Files::Entities::Button* share = nullptr;
        Files::Entities::Button* present = nullptr;
        Files::Entities::Button* share1 = nullptr;
        Files::Entities::Button* unlock1 = nullptr;
        Files::Entities::Button* unlock2 = nullptr;
        Files::Entities::Button* wheel = nullptr;
        // The scene's way home. It goes quiet with the rest when another way out is taken,
        // so a quick second tap cannot send the game home under the screen chosen first.
        Files::Entities::Button* home = nullptr;
    };
    struct Texts {
        Files::Entities::Text* score = nullptr;
    };

    Buttons buttons;
    Texts texts;
    Files::CompnentNode* score = nullptr;        // the score panel
    Files::CompnentNode* update = nullptr;       // the store badge, until the store is visited
    Files::CompnentNode* missions = nullptr;     // the mission panel
    Files::CompnentNode* application = nullptr;  // another application's display, when present
    std::int32_t counterShareButton = 0;
    std::int32_t counterVideoButton = 0;
    std::int32_t counterShareButtonElapsed = 0;
    std::int32_t counterVideoButtonElapsed = 0;
    bool levelcompleted = false;  // set by the HUD when the level was completed
    bool leaving = false;         // the home button has been taken; it acts once per showing

    void OnShow() override;
    void OnHide() override;
    bool CustomShow() override;
    bool CustomHide() override;
    virtual void OnRestart();
    virtual void OnRate();
    virtual void OnStore();
    virtual void OnMore();
    virtual void OnMenu();
    virtual void OnUnlock1();
    virtual void OnUnlock2();
    virtual void OnWheel();
    // A share button: the capture screen comes over this one and its card returns to `from`.
    virtual void OnShare(Files::Entities::Button* from);
    virtual void OnFacebook() {}
    virtual void OnTwitter() {}
    virtual void OnInstagram() {}
    // After an unlock popup closed in FINISH: rate takes the unlock offer's place.
    virtual void OnUpdateData();

    // The offer of this showing, first match wins: share, video, unlock a ball, unlock a
    // plate, the wheel, rate. Resets the count of the share or video offer it picks.
    Files::Entities::Button* ChooseOffer();
    // The social button of this showing: facebook, twitter or instagram with equal chance.
    Files::Entities::Button* ChooseSocial();
};
}  // namespace Files::App::Screens
