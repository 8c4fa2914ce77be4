// A text that shows the game's version through its template's "^1".
#pragma once
#include <string>

#include "framework/entities/Text.h"

namespace Files {
class ComponentVersion : public Files::Entities::Text {
  public:
    static constexpr const char* kVersion = "1.0";

    void OnStart() override;
};
}  // namespace Files
