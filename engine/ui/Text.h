// A UI text: a UTF-8 string laid out inside the element's rectangle with wrapping at word
// boundaries, nine alignments, line spacing, an optional drop shadow and optional best fit.
// Font sizes are canvas units per em.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"

namespace Engine {
class Font;

class Text : public Graphic {
  public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    std::string text;
    float fontSize = 40.0f;
    Alignment alignment = Alignment::MiddleCenter;
    float lineSpacing = 1.0f;
    bool wrap = true;  // horizontal wrap inside the rectangle; off lets lines overflow
    bool shadow = false;
    Color shadowColor{0, 0, 0, 0.5f};
    Vec2 shadowOffset{2, -2};  // canvas units
    // Shrinks the size (down to bestFitMinSize) until the text fits the rectangle.
    bool bestFit = false;
    float bestFitMinSize = 10.0f;
    Font* font = nullptr;  // none: the UI system's default font

    void SetText(std::string_view value) { text.assign(value.data(), value.size()); }
    const std::string& GetText() const { return text; }

    // One laid-out glyph: its codepoint and pen position on the baseline, local units.
    struct PlacedGlyph {
        char32_t codepoint;
        Vec2 pen;
    };
    // Lays the text out with `f` (cached until something that affects layout changes).
    const std::vector<PlacedGlyph>& Layout(Font& f);
    // The font size the last layout used (differs from fontSize under best fit).
    float LaidOutSize() const { return laidSize; }
    // Width of the widest line and the block's height in the last layout, local units.
    Vec2 LaidOutExtent() const { return laidExtent; }

    void Prepare(UiPainter& painter) override;
    void Emit(UiPainter& painter) override;

  private:
    void Rebuild(Font& f);
    bool Wrap(Font& f, float size, float width);
    Font* Resolve(UiPainter& painter) const;

    std::vector<PlacedGlyph> placed;
    std::vector<char32_t> codepoints;
    std::vector<std::size_t> lineStarts;
    std::vector<std::size_t> lineEnds;
    std::vector<float> lineWidths;
    // What the cached layout was made from.
    std::string laidText;
    Font* laidFont = nullptr;
    float laidFontSize = -1, laidLineSpacing = -1, laidMinSize = -1;
    Vec4 laidRect{-1};
    Vec2 laidExtent{0};
    Alignment laidAlignment = Alignment::MiddleCenter;
    bool laidWrap = false, laidBestFit = false;
    float laidSize = 0;
};
}  // namespace Engine
