// The level label: the first level played is level 1.
#include "game/screens/getLevel.h"

#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "framework/Storage.h"
#include "game/progress/LevelNumber.h"

namespace Files::App::Screens {
void getLevel::Start() {
    // Absent, not merely 0: the store is asked directly.
    const Engine::Prefs* prefs = Engine::Prefs::Current();
    if (prefs && !prefs->HasKey("levelno")) Storage::SetInt("levelno", 1);
    Show();
}

void getLevel::Update() {
    Show();
}

void getLevel::Show() {
    if (!playerLevel) return;
    const std::int32_t level = LevelNumber::Stored();
    if (level == shown) return;
    shown = level;
    playerLevel->SetText(std::to_string(level));
}
}  // namespace Files::App::Screens
