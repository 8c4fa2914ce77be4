// A gem icon that keeps turning beside a text whose content the scene provides.
#pragma once
#include "game/world/Entity.h"

namespace Files {
class CompnentNode;
namespace Entities {
class Text;
}
}  // namespace Files

namespace Files::App::Misc {
class UIDisplayCurrency : public Files::App::Entries::Entity {
  public:
    Files::CompnentNode* icon = nullptr;
    Files::Entities::Text* text = nullptr;

    void OnCreate() override;
    void OnDestroy() override;
};
}  // namespace Files::App::Misc
