// The mission panel of the finish screen and of the mission reward popup: the mission's number,
// its description and its progress bar; after five attempts in FINISH it opens room for the
// skip button and moves the finish screen's buttons out of the way.
#pragma once
#include "game/world/Entity.h"

namespace Files::Entities {
class Button;
class Text;
}  // namespace Files::Entities

namespace Files::App::Misc {
class DisplayMissionsProgress;

class DisplayMissions : public Files::App::Entries::Entity {
  public:
    struct Buttons {
        Files::Entities::Button* skip = nullptr;  // may be absent
    };
    struct Texts {
        Files::Entities::Text* title = nullptr;  // two values: the mission number and 100
        Files::Entities::Text* description = nullptr;
    };

    // The attempts from which the panel offers the skip button.
    static constexpr int SkipAttempts = 5;

    Buttons buttons;
    Texts texts;
    DisplayMissionsProgress* progress = nullptr;
    bool skip = false;  // declared, not used

    void OnCreate() override;
    void OnDestroy() override;
    // The skip button's handler: the current mission is skipped.
    virtual void OnSkip();
};
}  // namespace Files::App::Misc
