// The level label: the first level played is level 1.
#include "game/screens/getLevel.h"

#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "framework/Storage.h"

namespace Files::App::Screens {
void getLevel::Start() {
    // Absent, not merely 0: the store is asked directly.
    const Engine::Prefs* prefs = Engine::Prefs::Current();
    if (prefs && !prefs->HasKey("levelno")) Storage::SetInt("levelno", 1);
    if (playerLevel) playerLevel->SetText(std::to_string(Storage::GetInt("levelno")));
}
}  // namespace Files::App::Screens
