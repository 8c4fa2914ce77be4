// TrueType loading and the lazily filled glyph atlas; see Font.h.
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

// The rasteriser is compiled here with internal linkage, so it cannot clash with any other
// copy of stb_truetype linked into the program.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace Engine {
namespace {
constexpr int kAtlasWidth = 1024;
constexpr int kAtlasStartHeight = 256;
constexpr int kAtlasMaxHeight = 4096;
constexpr std::uintmax_t kMaxFontBytes = 64u << 20;  // far above any real font file
constexpr int kPadding = 1;  // clear texels around each glyph so filtering never bleeds

// White everywhere with coverage in alpha: filtering towards an empty texel then fades the
// edge instead of darkening it.
void ClearTexels(std::vector<std::uint8_t>& pixels, std::size_t from) {
    for (std::size_t i = from; i + 3 < pixels.size(); i += 4) {
        pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
        pixels[i + 3] = 0;
    }
}
std::uint32_t Be32(const std::vector<unsigned char>& d, std::size_t at) {
    return (std::uint32_t(d[at]) << 24) | (std::uint32_t(d[at + 1]) << 16) | (std::uint32_t(d[at + 2]) << 8) |
           d[at + 3];
}

// A single-font file whose table directory and tables all lie inside the data.
bool TablesInside(const std::vector<unsigned char>& d) {
    if (d.size() < 12) return false;
    const std::uint32_t tag = Be32(d, 0);
    if (tag != 0x00010000u && tag != 0x74727565u /* 'true' */) return false;
    const std::size_t tables = (std::size_t(d[4]) << 8) | d[5];
    if (12 + tables * 16 > d.size()) return false;
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t entry = 12 + i * 16;
        const std::uint64_t offset = Be32(d, entry + 8), length = Be32(d, entry + 12);
        if (offset + length > d.size()) return false;
    }
    return true;
}
}  // namespace

struct Font::Impl {
    stbtt_fontinfo info{};
};

Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path) {
    std::error_code error;
    const bool regular = std::filesystem::is_regular_file(path, error);
    const std::uintmax_t length = regular ? std::filesystem::file_size(path, error) : 0;
    std::ifstream in;
    if (regular && !error && length > 0 && length <= kMaxFontBytes) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        Log("ui: cannot read font '" + path + "'; texts will not be drawn");
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    font->data.resize(static_cast<std::size_t>(length));
    in.read(reinterpret_cast<char*>(font->data.data()), static_cast<std::streamsize>(length));
    if (!in) font->data.clear();
    font->impl = std::make_unique<Impl>();
    // The rasteriser trusts every offset in the file; a truncated or foreign file is turned
    // away before it gets to read past the end.
    if (!TablesInside(font->data) || !stbtt_InitFont(&font->impl->info, font->data.data(), 0)) {
        Log("ui: '" + path + "' is not a TrueType font; texts will not be drawn");
        return nullptr;
    }
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&font->impl->info, &asc, &desc, &gap);
    font->emScale = stbtt_ScaleForMappingEmToPixels(&font->impl->info, 1.0f);
    font->ascent = asc * font->emScale;
    font->descent = -desc * font->emScale;
    font->lineGap = gap * font->emScale;

    font->atlas.name = "ui.font." + path;
    font->atlas.linearFilter = true;
    font->atlas.reportsChangedRows = true;
    font->atlas.image.Resize(kAtlasWidth, kAtlasStartHeight);
    ClearTexels(font->atlas.image.pixels, 0);
    return font;
}

int Font::GlyphIndex(char32_t codepoint) const {
    return stbtt_FindGlyphIndex(&impl->info, static_cast<int>(codepoint));
}

float Font::Advance(char32_t codepoint) const {
    const int g = GlyphIndex(codepoint);
    if (g == 0) return 0.0f;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&impl->info, g, &advance, &bearing);
    return advance * emScale;
}

float Font::Kerning(char32_t left, char32_t right) const {
    const int a = GlyphIndex(left), b = GlyphIndex(right);
    if (a == 0 || b == 0) return 0.0f;
    return stbtt_GetGlyphKernAdvance(&impl->info, a, b) * emScale;
}

int Font::BucketFor(float pixelSize) {
    // Finer steps where a pixel of difference shows; rounding up means glyphs are shrunk a
    // little when drawn, never magnified.
    if (!(pixelSize > 8.0f)) return 8;
    const int px = static_cast<int>(std::ceil(pixelSize));
    const auto up = [](int v, int step) { return (v + step - 1) / step * step; };
    if (px <= 32) return up(px, 2);
    if (px <= 64) return up(px, 4);
    if (px <= 128) return up(px, 8);
    return std::min(up(px, 16), 256);
}

bool Font::Place(int w, int h, int& x, int& y) {
    if (w > atlas.image.width) return false;
    if (shelfX + w > atlas.image.width) {
        shelfY += shelfHeight;
        shelfX = 0;
        shelfHeight = 0;
    }
    if (shelfY + h > atlas.image.height) return false;
    x = shelfX;
    y = shelfY;
    shelfX += w;
    shelfHeight = std::max(shelfHeight, h);
    return true;
}

bool Font::Grow() {
    Image& img = atlas.image;
    if (img.height >= kAtlasMaxHeight) return false;
    // Only rows are added, so every placed glyph keeps its texel rectangle.
    const std::size_t used = img.pixels.size();
    img.height *= 2;
    img.pixels.resize(static_cast<std::size_t>(img.width) * img.height * 4);
    ClearTexels(img.pixels, used);
    ++atlas.version;
    return true;
}

const Font::Glyph* Font::GetGlyph(char32_t codepoint, int bucket) {
    const std::uint64_t key = (static_cast<std::uint64_t>(bucket) << 32) | codepoint;
    if (auto it = glyphs.find(key); it != glyphs.end()) return it->second.size.x > 0 ? &it->second : nullptr;

    Glyph glyph;
    glyph.bucket = bucket;
    const int g = GlyphIndex(codepoint);
    const float scale = stbtt_ScaleForMappingEmToPixels(&impl->info, static_cast<float>(bucket));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (g != 0) stbtt_GetGlyphBitmapBox(&impl->info, g, scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    if (g == 0 || w <= 0 || h <= 0) {
        // Remember blanks (spaces, unknown codepoints) so they cost one lookup next time.
        glyphs.emplace(key, glyph);
        return nullptr;
    }
    int ax = 0, ay = 0;
    while (!Place(w + 2 * kPadding, h + 2 * kPadding, ax, ay)) {
        if (!Grow()) {
            overflowed = true;
            return nullptr;
        }
    }
    scratch.assign(static_cast<std::size_t>(w) * h, 0);
    stbtt_MakeGlyphBitmap(&impl->info, scratch.data(), w, h, w, scale, scale, g);
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            std::uint8_t* px = atlas.image.At(ax + kPadding + col, ay + kPadding + row);
            px[0] = px[1] = px[2] = 255;
            px[3] = scratch[static_cast<std::size_t>(row) * w + col];
        }
    }
    atlas.MarkRowsChanged(ay, ay + h + 2 * kPadding);
    glyph.atlasMin = {static_cast<float>(ax + kPadding), static_cast<float>(ay + kPadding)};
    glyph.atlasMax = glyph.atlasMin + Vec2(static_cast<float>(w), static_cast<float>(h));
    glyph.offset = {static_cast<float>(x0), static_cast<float>(y0)};
    glyph.size = {static_cast<float>(w), static_cast<float>(h)};
    return &glyphs.emplace(key, glyph).first->second;
}

void Font::Reset() {
    glyphs.clear();
    ClearTexels(atlas.image.pixels, 0);
    shelfX = shelfY = shelfHeight = 0;
    overflowed = false;
    atlas.MarkRowsChanged(0, atlas.image.height);
}
}  // namespace Engine
