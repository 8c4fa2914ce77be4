// A text that shows the best score, refreshed every frame while it is live.
#pragma once
#include <cstdint>

#include "game/world/Entity.h"

namespace Files::Entities {
class Text;
}

namespace Files::App::Misc {
class DisplayScoreShare : public Files::App::Entries::Entity {
  public:
    Files::CompnentNode* icon = nullptr;
    Files::Entities::Text* text = nullptr;

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

  private:
    std::int32_t shown = -1;  // the value on the text, so an unchanged best costs nothing
};
}  // namespace Files::App::Misc
