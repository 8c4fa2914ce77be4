// The share card as a picture file: the newest frame of the replay on a white card with the
// run's score and the best under it, written as a PNG in the player's data folder.
#pragma once
#include <cstdint>
#include <string>

#include "engine/render/Image.h"

namespace Engine {
class Font;
}

namespace Files::App::Misc {
class ShareCard {
  public:
    ShareCard() = delete;

    static constexpr int kWidth = 440;
    static constexpr int kHeight = 900;

    // The card; `frame` may be empty (nothing recorded yet), `font` null (no text drawn).
    static Engine::Image Compose(const Engine::Image& frame, std::int32_t score, std::int32_t best,
                                 Engine::Font* font);
    // The folder of the preferences file, where the game keeps the player's files; the
    // current folder when the store lives in memory.
    static std::string FolderBeside(const std::string& prefsPath);
    // Writes `card` as "skyroll-score-<time>.png" in `folder` (a number is added when that name
    // is taken) and returns the path; empty when the file could not be written.
    static std::string Save(const Engine::Image& card, const std::string& folder, std::int64_t time);
};
}  // namespace Files::App::Misc
