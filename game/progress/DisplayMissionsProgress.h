// The mission panel's progress bar and counter: each time it becomes live it animates from the
// progress banked before the last run to the progress after it (or down to 0 when the mission's
// window of games has just run out).
#pragma once
#include "game/world/Entity.h"

namespace Files::Entities {
class Text;
}

namespace Files::App::Misc {
class DisplayMissionsProgress : public Files::App::Entries::Entity {
  public:
    Files::Entities::Text* text = nullptr;      // two values: progress, target
    Files::CompnentNode* background = nullptr;  // the bar's track
    Files::CompnentNode* foreground = nullptr;  // the filled part, progress 0..1

    void OnCreate() override;
    void OnDestroy() override;

    // Where the bar ends for the current mission: 0 when its window has run out, else
    // (start + current) / complete. 0 without a mission or with a target of 0.
    float Target() const;
};
}  // namespace Files::App::Misc
