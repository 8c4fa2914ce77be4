// The gold best-score panel of the share card: it pulses white when this run beat the best,
// and writes the best under "High Score" each time it is made live.
#pragma once
#include "engine/core/Types.h"
#include "game/world/Entity.h"

namespace Files::Entities {
class Text;
}

namespace Files::App::Misc {
class DisplayScore : public Files::App::Entries::Entity {
  public:
    static constexpr Engine::Color kGold{1.0f, 185.0f / 255.0f, 0.0f, 1.0f};
    static constexpr const char* kHighScore = "High Score";

    Files::CompnentNode* icon = nullptr;
    Files::Entities::Text* text = nullptr;

    void OnCreate() override;
    void OnDestroy() override;
};
}  // namespace Files::App::Misc
