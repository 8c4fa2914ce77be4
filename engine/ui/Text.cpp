// Text layout (UTF-8, word wrap, alignment, best fit) and glyph emission; see Text.h.
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace Engine {
namespace {
// Decodes a UTF-8 string into codepoints, breaks them into lines, gives each visible glyph a pen
// position and draws one textured quad per glyph. Prepare and Emit both go through Layout, which
// calls Rebuild only when an input differs from the cached one. Rebuild may call Wrap many times
// while searching for a size, and each call overwrites the line arrays and laidExtent. Prepare and
// Emit must derive the same bucket from laidSize, so that the glyphs requested first are the ones
// drawn later.
constexpr float kSlack = 0.01f;  // canvas units of rounding that still count as a fit

// Malformed sequences are skipped byte by byte rather than ending the text.
void DecodeUtf8(const std::string& s, std::vector<char32_t>& out) {
    out.clear();
    std::size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        int len = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
            len = 1;
        } else if ((lead >> 5) == 0x6) {
            cp = lead & 0x1f;
            len = 2;
        } else if ((lead >> 4) == 0xe) {
            cp = lead & 0x0f;
            len = 3;
        } else if ((lead >> 3) == 0x1e) {
            cp = lead & 0x07;
            len = 4;
        }
        // A length of 0 means a byte that cannot start a sequence; the second test keeps a
        // sequence cut off by the end of the string from reading past it.
        if (len == 0 || i + len > s.size()) {
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k < len && ok; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            ok = (c >> 6) == 0x2;
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29
            // = 0xE9.
            cp = (cp << 6) | (c & 0x3f);
        }
        if (!ok) {
            // Only the lead byte is dropped, so a valid character right after a broken lead is
            // still decoded.
            ++i;
            continue;
        }
        i += len;
        // Dropping carriage returns makes a CR LF pair count as one line break.
        if (cp != '\r') out.push_back(cp);
    }
}

// Width of codepoints [from, to). The first one gets no kerning against its predecessor, which
// matches how Rebuild starts a line.
float Measure(Font& f, float size, const std::vector<char32_t>& cps, std::size_t from, std::size_t to) {
    float w = 0;
    for (std::size_t i = from; i < to; ++i) {
        w += f.Advance(cps[i]) * size;
        if (i > from) w += f.Kerning(cps[i - 1], cps[i]) * size;
    }
    return w;
}
}  // namespace

Font* Text::Resolve(UiPainter& painter) const {
    return font ? font : painter.GetFont();
}

// Greedy line breaking at one size. The return value covers width only, so the caller checks the
// height through laidExtent; with wrapping off it can still be false, which lets best fit shrink a
// long line.
bool Text::Wrap(Font& f, float size, float width) {
    lineStarts.clear();
    lineWidths.clear();
    lineEnds.clear();
    const std::size_t n = codepoints.size();
    // The stored end keeps trailing blanks while the width leaves them out; Rebuild places no
    // glyph for a space, so the two may differ.
    const auto push = [&](std::size_t a, std::size_t b) {
        std::size_t e = b;
        while (e > a && codepoints[e - 1] == U' ') --e;  // trailing blanks do not align
        lineStarts.push_back(a);
        lineEnds.push_back(b);
        lineWidths.push_back(Measure(f, size, codepoints, a, e));
    };
    const bool wrapping = wrap && width > 0;
    // lastSpace equal to n means that the current line has no space to break at yet.
    std::size_t start = 0, lastSpace = n;
    float w = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t cp = codepoints[i];
        if (cp == U'\n') {
            push(start, i);
            start = i + 1;
            w = 0;
            lastSpace = n;
            continue;
        }
        float adv = f.Advance(cp) * size + (i > start ? f.Kerning(codepoints[i - 1], cp) * size : 0.0f);
        // Spaces never force a break, and i > start leaves at least one codepoint on each wrapped
        // line, so the loop cannot emit empty lines in a box narrower than a glyph.
        if (wrapping && cp != U' ' && i > start && w + adv > width + kSlack) {
            if (lastSpace < n && lastSpace > start) {
                // The space at the break belongs to neither line. With advances of 10 and a width
                // of 35, "ab cd" overflows at 'c' (30 + 10), giving "ab" and a new line starting
                // at 'c'.
                push(start, lastSpace);
                start = lastSpace + 1;
            } else {
                // A word wider than the box breaks where it overflows.
                push(start, i);
                start = i;
            }
            lastSpace = n;
            // Codepoints between the new start and i were already passed, so their width is
            // measured again; the advance is recomputed too, since cp may now begin a line and
            // lose its kerning.
            w = Measure(f, size, codepoints, start, i);
            adv = f.Advance(cp) * size + (i > start ? f.Kerning(codepoints[i - 1], cp) * size : 0.0f);
        }
        if (cp == U' ') lastSpace = i;
        w += adv;
    }
    // Runs for empty text and after a final newline as well, so there is always at least one line.
    push(start, n);

    float widest = 0;
    for (float lw : lineWidths) widest = std::max(widest, lw);
    const float lines = static_cast<float>(lineStarts.size());
    // With ascent 0.8, descent 0.2, line height 1.2, size 10 and spacing 1, three lines are 10 + 2
    // * 12 = 34 high.
    laidExtent = {widest,
                  (f.Ascent() + f.Descent()) * size + (lines - 1) * f.LineHeight() * size * lineSpacing};
    return laidExtent.x <= width + kSlack;
}

void Text::Rebuild(Font& f) {
    const RectTransform* rect = GetRectTransform();
    const Vec2 size = rect ? rect->Size() : Vec2(0);
    const Vec2 min = rect ? rect->RectMin() : Vec2(0);
    const Vec2 max = min + size;
    DecodeUtf8(text, codepoints);

    float chosen = fontSize;
    if (bestFit && fontSize > bestFitMinSize) {
        const auto fits = [&](float s) { return Wrap(f, s, size.x) && laidExtent.y <= size.y + kSlack; };
        // The requested size is tried first, so a fractional size that fits is kept as it is.
        if (!fits(fontSize)) {
            // The largest whole size that fits, down to the minimum.
            int lo = static_cast<int>(std::ceil(bestFitMinSize)), hi = static_cast<int>(std::floor(fontSize));
            // If no tried size fits, the minimum stays chosen and the text overflows.
            int best = lo;
            while (lo <= hi) {
                const int mid = (lo + hi) / 2;
                if (fits(static_cast<float>(mid))) {
                    best = mid;
                    lo = mid + 1;
                } else {
                    hi = mid - 1;
                }
            }
            chosen = static_cast<float>(best);
        }
    }
    // Needed even after the search, because the last size tried may not be the chosen one and the
    // line arrays still describe that attempt.
    Wrap(f, chosen, size.x);
    laidSize = chosen;

    placed.clear();
    // Relies on the enum listing three columns per row: LowerCenter is 7, so column 1 and row 2.
    const int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    const float blockHeight = laidExtent.y;
    // y points up, so top is the block's upper edge. A block 40 high centred in 0 to 100 starts at
    // 70 and ends at 30.
    const float top = row == 0   ? max.y
                      : row == 1 ? (min.y + max.y + blockHeight) * 0.5f
                                 : min.y + blockHeight;
    const float lineHeight = f.LineHeight() * chosen * lineSpacing;
    float baseline = top - f.Ascent() * chosen;
    for (std::size_t line = 0; line < lineStarts.size(); ++line, baseline -= lineHeight) {
        const float w = lineWidths[line];
        float x = col == 0 ? min.x : col == 1 ? (min.x + max.x - w) * 0.5f : max.x - w;
        for (std::size_t i = lineStarts[line]; i < lineEnds[line]; ++i) {
            const char32_t cp = codepoints[i];
            if (i > lineStarts[line]) x += f.Kerning(codepoints[i - 1], cp) * chosen;
            // The pen is stored before the advance is added; a space only moves it.
            if (cp != U' ') placed.push_back({cp, {x, baseline}});
            x += f.Advance(cp) * chosen;
        }
    }
}

// Pens include the rectangle's position, so moving the element rebuilds as well as resizing it.
// The returned reference is to a member that the next rebuild refills.
const std::vector<Text::PlacedGlyph>& Text::Layout(Font& f) {
    const RectTransform* rect = GetRectTransform();
    const Vec2 min = rect ? rect->RectMin() : Vec2(0);
    const Vec2 size = rect ? rect->Size() : Vec2(0);
    const Vec4 box{min, size};
    if (laidFont != &f || text != laidText || fontSize != laidFontSize || lineSpacing != laidLineSpacing ||
        box != laidRect || alignment != laidAlignment || wrap != laidWrap || bestFit != laidBestFit ||
        bestFitMinSize != laidMinSize) {
        Rebuild(f);
        laidFont = &f;
        laidText = text;  // reuses the cached string's storage
        laidFontSize = fontSize;
        laidLineSpacing = lineSpacing;
        laidRect = box;
        laidAlignment = alignment;
        laidWrap = wrap;
        laidBestFit = bestFit;
        laidMinSize = bestFitMinSize;
    }
    return placed;
}

void Text::Prepare(UiPainter& painter) {
    Font* f = Resolve(painter);
    if (!f || text.empty()) return;
    Layout(*f);
    const int bucket = Font::BucketFor(laidSize * painter.PixelsPerUnit());
    for (const PlacedGlyph& g : placed) f->GetGlyph(g.codepoint, bucket);
}

void Text::Emit(UiPainter& painter) {
    Font* f = Resolve(painter);
    if (!f || text.empty()) return;
    Layout(*f);
    if (placed.empty()) return;
    const int bucket = Font::BucketFor(laidSize * painter.PixelsPerUnit());
    // At a laid size of 40 and a bucket of 80, k is 0.5 and a 60-texel glyph covers 30 units.
    const float k = laidSize / static_cast<float>(bucket);  // local units per glyph texel
    Texture* atlas = &f->Atlas();

    const auto run = [&](Vec2 offset, const Color& c) {
        for (const PlacedGlyph& pg : placed) {
            const Font::Glyph* g = f->GetGlyph(pg.codepoint, bucket);
            if (!g) continue;
            Vec2 topLeft{pg.pen.x + g->offset.x * k + offset.x, pg.pen.y - g->offset.y * k + offset.y};
            // Glyph bitmaps are baked near the drawn size; landing them on whole pixels
            // keeps them sharp.
            topLeft = painter.SnapToPixel(topLeft);
            const Vec2 bottomRight{topLeft.x + g->size.x * k, topLeft.y - g->size.y * k};
            const Vec2 texel{1.0f / static_cast<float>(atlas->Width()),
                             1.0f / static_cast<float>(atlas->Height())};
            painter.Rect(atlas, {topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}, g->atlasMin * texel,
                         g->atlasMax * texel, c);
        }
    };
    // The shadow goes first so that the text covers it. Its alpha is scaled by the text's, so both
    // fade together: 0.5 * 0.5 gives 0.25.
    if (shadow) {
        Color sc = shadowColor;
        sc.a *= color.a;
        run(shadowOffset, sc);
    }
    run(Vec2(0), color);
}
}  // namespace Engine
