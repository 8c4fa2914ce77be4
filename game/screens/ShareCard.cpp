// Painting the share card on the CPU: a rounded white card, the frame scaled into it, and the
// numbers drawn with the UI's own font.
#include "game/screens/ShareCard.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/Types.h"
#include "engine/ui/Font.h"

namespace Files::App::Misc {
namespace {
constexpr int kMargin = 40;
constexpr int kFrameWidth = ShareCard::kWidth - 2 * kMargin;
// Multiplying before dividing keeps the integer result within a pixel of 16:9: a width of 100
// gives 177, while 16 / 9 taken first would give 100.
constexpr int kFrameHeight = kFrameWidth * 16 / 9;
constexpr float kCorner = 28;

// Mixes `c` over the pixel, with `alpha` as coverage on top of the colour's own alpha. The pixel's
// alpha only grows toward 255: half coverage of white on an all-zero pixel gives 128 in all four
// channels. `px` must point at four bytes.
void Blend(std::uint8_t* px, const Engine::Color& c, float alpha) {
    const float a = std::clamp(alpha * c.a, 0.0f, 1.0f);
    const float rgb[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i)
        px[i] = static_cast<std::uint8_t>(std::lround(px[i] * (1 - a) + rgb[i] * 255.0f * a));
    px[3] = static_cast<std::uint8_t>(std::lround(std::min(255.0f, px[3] + (255.0f - px[3]) * a)));
}

// Coverage of a rounded rectangle's corner at pixel (x, y) of a w x h card.
float Rounded(int x, int y, int w, int h) {
    // Takes the nearest point of the card inset by kCorner and measures the pixel centre's
    // distance from it. Away from the corners that distance stays below 28 and the result is 1; at
    // (0, 0) it is about 38.9, which gives 0, and at (8, 8) about 27.6, which gives 0.92. The card
    // must be at least 56 pixels each way, or the clamp bounds would cross.
    const float cx = std::clamp(x + 0.5f, kCorner, w - kCorner);
    const float cy = std::clamp(y + 0.5f, kCorner, h - kCorner);
    const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - kCorner;
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// Text centred on `centreX` with its baseline at `baseline`, `size` pixels per em.
void DrawText(Engine::Image& image, Engine::Font& font, const std::string& text, float centreX,
              float baseline, float size, const Engine::Color& color) {
    // Glyphs are stored at bucket sizes, so offsets and sizes taken from them are multiplied by
    // `scale`. Advances and kerning are per em and use `size` directly.
    const int bucket = Engine::Font::BucketFor(size);
    const float scale = size / static_cast<float>(bucket);
    float width = 0;
    // Measures with the same sums that move the pen below; if the two differ, the text is no
    // longer centred. Each byte counts as one character, which suits the ASCII labels and numbers
    // drawn here, and the unsigned cast keeps high bytes from turning negative.
    for (std::size_t i = 0; i < text.size(); ++i) {
        width += font.Advance(static_cast<unsigned char>(text[i])) * size;
        if (i + 1 < text.size())
            width +=
                font.Kerning(static_cast<unsigned char>(text[i]), static_cast<unsigned char>(text[i + 1])) *
                size;
    }
    float pen = centreX - width * 0.5f;
    const Engine::Image& atlas = font.Atlas().image;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = static_cast<unsigned char>(text[i]);
        // A character without a glyph draws nothing but still moves the pen, so the rest keeps its
        // place.
        if (const Engine::Font::Glyph* glyph = font.GetGlyph(c, bucket)) {
            const int x0 = static_cast<int>(std::floor(pen + glyph->offset.x * scale));
            const int y0 = static_cast<int>(std::floor(baseline + glyph->offset.y * scale));
            const int w = static_cast<int>(std::ceil(glyph->size.x * scale));
            const int h = static_cast<int>(std::ceil(glyph->size.y * scale));
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const int px = x0 + x, py = y0 + y;
                    // Text running over the edge is cut off here instead of writing outside the
                    // image.
                    if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
                    // Walks the target pixels and looks back into the atlas, so enlarging leaves
                    // no holes: at scale 2, x = 5 reads 2 texels in. The upper bound covers the
                    // last column, where rounding the size up could reach past the atlas.
                    const int ax = std::min(atlas.width - 1, static_cast<int>(glyph->atlasMin.x + x / scale));
                    const int ay =
                        std::min(atlas.height - 1, static_cast<int>(glyph->atlasMin.y + y / scale));
                    const float alpha = atlas.At(ax, ay)[3] / 255.0f;
                    if (alpha > 0) Blend(image.At(px, py), color, alpha);
                }
            }
        }
        pen += font.Advance(c) * size;
        if (i + 1 < text.size()) pen += font.Kerning(c, static_cast<unsigned char>(text[i + 1])) * size;
    }
}
}  // namespace

// Paints from back to front: card, frame, then text. Without a font the card comes back with no
// labels or numbers.
Engine::Image ShareCard::Compose(const Engine::Image& frame, std::int32_t score, std::int32_t best,
                                 Engine::Font* font) {
    Engine::Image card;
    card.Resize(kWidth, kHeight);
    const Engine::Color white(1, 1, 1, 1);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) Blend(card.At(x, y), white, Rounded(x, y, kWidth, kHeight));
    // The frame fills its window whatever its size, sampled at the nearest pixel.
    const Engine::Color sky(0.52f, 0.70f, 0.90f, 1);
    for (int y = 0; y < kFrameHeight; ++y) {
        for (int x = 0; x < kFrameWidth; ++x) {
            std::uint8_t* px = card.At(kMargin + x, kMargin + y);
            // An empty frame gives a plain sky-coloured window; this also keeps the sampling below
            // from forming an index of -1.
            if (frame.width <= 0 || frame.height <= 0) {
                Blend(px, sky, 1);
                continue;
            }
            // Width and height are scaled separately, so a frame of another shape is stretched,
            // not cropped. With a frame half as wide as the window, x = 5 reads column 2.
            const int fx = std::min(frame.width - 1, x * frame.width / kFrameWidth);
            const int fy = std::min(frame.height - 1, y * frame.height / kFrameHeight);
            const std::uint8_t* from = frame.At(fx, fy);
            px[0] = from[0];
            px[1] = from[1];
            px[2] = from[2];
            // The frame is copied, not blended, and made opaque whatever alpha it carried.
            px[3] = 255;
        }
    }
    if (font) {
        const float middle = kWidth * 0.5f;
        // Baselines are counted down from the window's lower edge, so they follow if the margin or
        // the frame size changes.
        const float below = static_cast<float>(kMargin + kFrameHeight);
        DrawText(card, *font, "SCORE", middle, below + 56, 34, Engine::Color(0.35f, 0.38f, 0.5f, 1));
        DrawText(card, *font, std::to_string(score), middle, below + 130, 72,
                 Engine::Color(0.1f, 0.12f, 0.22f, 1));
        DrawText(card, *font, "BEST " + std::to_string(best), middle, below + 180, 34,
                 Engine::Color(1.0f, 185.0f / 255.0f, 0.0f, 1));
    }
    return card;
}

// An in-memory store has no folder, and a bare file name has an empty parent; both give the
// working directory. "data/prefs.db" gives "data".
std::string ShareCard::FolderBeside(const std::string& prefsPath) {
    if (prefsPath.empty() || prefsPath == ":memory:") return ".";
    const std::filesystem::path folder = std::filesystem::path(prefsPath).parent_path();
    return folder.empty() ? "." : folder.string();
}

// Returns the path written, or an empty string if saving failed. A folder that could not be
// created is not reported separately: the error is left unread and the save decides the result.
std::string ShareCard::Save(const Engine::Image& card, const std::string& folder, std::int64_t time) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string stem = "skyroll-score-" + std::to_string(time);
    std::filesystem::path path = std::filesystem::path(folder) / (stem + ".png");
    // A second card with the same `time` gets "-2", the next "-3", and the search ends at "-99".
    // The error_code form of `exists` returns false on failure instead of throwing, which also
    // ends the loop.
    for (int n = 2; std::filesystem::exists(path, error) && n < 100; ++n)
        path = std::filesystem::path(folder) / (stem + "-" + std::to_string(n) + ".png");
    if (!Engine::SavePng(card, path.string())) return {};
    return path.string();
}
}  // namespace Files::App::Misc
