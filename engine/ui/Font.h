// A TrueType font and its glyph atlas. Metrics are per em so layout does not depend on the
// size glyphs are rasterised at; glyphs are rasterised lazily per pixel-size bucket into
// one shared atlas texture, so every text of a frame batches into one texture run.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Types.h"
#include "engine/render/Texture.h"

namespace Engine {
class Font {
  public:
    static constexpr const char* DefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // nullptr (and a log line) when the file is missing or not a font.
    static std::unique_ptr<Font> Load(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Vertical metrics per em: ascent above the baseline (positive), descent below it
    // (positive), and the gap between lines.
    float Ascent() const { return ascent; }
    float Descent() const { return descent; }
    float LineGap() const { return lineGap; }
    float LineHeight() const { return ascent + descent + lineGap; }
    // Per em; 0 for a codepoint the font lacks.
    float Advance(char32_t codepoint) const;
    float Kerning(char32_t left, char32_t right) const;

    struct Glyph {
        Vec2 atlasMin{0};  // top-left texel of the glyph's bitmap in the atlas
        Vec2 atlasMax{0};
        Vec2 offset{0};  // bitmap top-left relative to the pen on the baseline, bucket pixels, y down
        Vec2 size{0};    // bitmap size in bucket pixels
        int bucket = 0;
    };
    // The rasterised glyph at a bucket size; nullptr for blanks, missing glyphs, or when the
    // atlas is full (see Overflowed).
    const Glyph* GetGlyph(char32_t codepoint, int bucket);
    // The glyph size bucket for text shown at `pixelSize` pixels per em: close enough above
    // it that glyphs are drawn at or slightly under one texel per pixel.
    static int BucketFor(float pixelSize);

    Texture& Atlas() { return atlas; }
    // True when a glyph did not fit in an atlas already at its largest; Reset empties it.
    bool Overflowed() const { return overflowed; }
    void Reset();
    std::size_t CachedGlyphCount() const { return glyphs.size(); }

  private:
    Font() = default;
    bool Place(int w, int h, int& x, int& y);
    bool Grow();
    int GlyphIndex(char32_t codepoint) const;

    struct Impl;
    std::unique_ptr<Impl> impl;
    std::vector<unsigned char> data;
    float ascent = 0, descent = 0, lineGap = 0;
    float emScale = 0;  // font units to em

    Texture atlas;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    std::vector<unsigned char> scratch;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    bool overflowed = false;
};
}  // namespace Engine
