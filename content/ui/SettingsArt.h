// The pictures of the settings and sharing screens and of the other-applications display:
// the switch track and knob, the sound, music, vibration and flash icons, and one generated
// icon per application of the shipped list ("Apps/<name>").
#pragma once
#include <string>
#include <vector>

namespace Engine {
class Resources;
}

namespace Content::Ui {
// The switch track's sprite ("UI/SwitchTrack") is painted at the size the switch is drawn.
inline constexpr int kTrackWidth = 200;
inline constexpr int kTrackHeight = 96;

// Every application icon painted, by resource path.
std::vector<std::string> AppIconPaths();
// Adds what `resources` does not hold yet; true when it added anything.
bool RegisterSettingsArt(Engine::Resources& resources);
}  // namespace Content::Ui
