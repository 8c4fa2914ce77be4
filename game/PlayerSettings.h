// The player's comfort choices beyond the sound and music switches: vibration (kept for the
// devices that have a rumble motor; a desktop only remembers it) and reduced flashes, which
// every colour flash of the game reads to turn itself into a gentle fade.
#pragma once

#include "engine/core/Types.h"

namespace Files {
class CompnentNode;
}

namespace Files::App {
class PlayerSettings {
  public:
    PlayerSettings() = delete;

    // 0 on (the default, so an absent key means on), 1 off: the same reading as the audio keys.
    static constexpr const char* kVibration = "states.vibration";
    // 1 when the player asked for gentle fades instead of flashes; off by default.
    static constexpr const char* kFlashes = "states.flashes";

    static bool Vibration();
    static void SetVibration(bool on);
    // The one switch every flash of the game asks.
    static bool ReduceFlashes();
    static void SetReduceFlashes(bool reduce);

    // Where a flash from `rest` towards `flash` starts: `flash` itself, or with flashes reduced
    // a colour only a little of the way there.
    static Engine::Color FlashColor(const Engine::Color& flash, const Engine::Color& rest);
    // A colour flash on `node`: at once to `flash`, then back to `rest` over `time`. With
    // flashes reduced it eases a little of the way towards `flash` and slowly back instead.
    static void Flash(Files::CompnentNode* node, const Engine::Color& flash, const Engine::Color& rest,
                      double time);
};
}  // namespace Files::App
