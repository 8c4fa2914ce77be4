// The screen of CAPTURE: a camera flash and the shutter, then the share card slides in with
// the last seconds of the run replayed and the score under them. The action button saves the
// card as a picture; on close the card flies onto the share button that opened the screen and
// pulses there until the finish screen goes.
#pragma once
#include <string>

#include "game/screens/Screen.h"

namespace Engine {
class AudioSource;
}
namespace Files {
class Capture;
}
namespace Files::Entities {
class Button;
class Text;
}  // namespace Files::Entities

namespace Files::App::Screens {
class ScreenCapture : public Files::App::Screens::Screen {
  public:
    struct Buttons {
        Files::Entities::Button* action = nullptr;
        Files::Entities::Button* close = nullptr;
    };
    struct Audio {
        Engine::AudioSource* capture = nullptr;  // the shutter
    };
    struct Texts {
        Files::Entities::Text* score = nullptr;  // the run's score on the card
        Files::Entities::Text* note = nullptr;   // where the card was saved, for a moment
    };

    static constexpr double kRestScale = 0.15;
    static constexpr double kPulseScale = 0.18;

    Buttons buttons;
    Files::CompnentNode* element = nullptr;      // the card
    Files::CompnentNode* background = nullptr;   // the white flash
    Files::CompnentNode* decoration1 = nullptr;  // not animated
    Files::CompnentNode* decoration2 = nullptr;  // not animated
    Audio audio;
    Texts texts;
    Files::CompnentNode* score = nullptr;  // the best-score panel on the card, made anew each showing
    Files::Capture* recorder = nullptr;    // the replay's frames, for the saved picture
    // The button the card flies to on close: the share button that opened the screen.
    Files::CompnentNode* target = nullptr;
    std::string saved;  // the last picture written, empty before one

    void OnShow() override;
    void OnHide() override;
    bool CustomShow() override;
    bool CustomHide() override;
    // Saves the card as a PNG beside the preferences and says where.
    virtual void OnAction();
    virtual void OnClose();

    // Opens the screen over the finish screen from `button`, which the card returns to.
    void OpenFrom(Files::CompnentNode* button);
};
}  // namespace Files::App::Screens
