// The level's one checked read and its one increment.
#include "game/progress/LevelNumber.h"

#include <algorithm>

#include "framework/Storage.h"

namespace Files::App {
std::int32_t LevelNumber::Stored() {
    return Storage::GetIntClamped(Key, 0, Last);
}

void LevelNumber::Advance() {
    Storage::SetInt(Key, std::min(Stored() + 1, Last));
}
}  // namespace Files::App
