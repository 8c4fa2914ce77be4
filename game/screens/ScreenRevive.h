// The screen of REVIVE: after a lost run it offers to continue the same run for a rewarded
// video, with the run's score, a close button that becomes usable after a short wait and a
// countdown ring that ends the offer.
#pragma once

#include "game/screens/Screen.h"

namespace Engine {
class AudioSource;
}

namespace Files::Entities {
class Button;
class Text;
}  // namespace Files::Entities

namespace Files::App::Screens {
class ScreenGame;

class ScreenRevive : public Files::App::Screens::Screen {
  public:
    struct Buttons {
        Files::Entities::Button* action = nullptr;  // asks for the rewarded video
        Files::Entities::Button* close = nullptr;   // declines the revive
    };
    struct Texts {
        Files::Entities::Text* score = nullptr;
        Files::Entities::Text* decoration = nullptr;  // the headline that pops in
    };
    struct Audio {
        Engine::AudioSource* revive = nullptr;  // played when the screen comes up
    };

    Buttons buttons;
    Texts texts;
    ScreenGame* sg = nullptr;                    // the HUD
    Files::CompnentNode* score = nullptr;        // the score panel
    Files::CompnentNode* decoration1 = nullptr;  // turns slowly
    Files::CompnentNode* decoration2 = nullptr;  // the countdown ring, progress 1 to 0
    Audio audio;

    void OnShow() override;
    void OnHide() override;
    bool CustomShow() override;
    bool CustomHide() override;
    // The run continues, after a completed rewarded video.
    virtual void OnAction();
    // The revive is declined or the countdown ran out.
    virtual void OnClose();
};
}  // namespace Files::App::Screens
