// What a person reads off one frame of the run: where the ball is, where its shadow says it
// will come down, and the plates ahead of it, each found by colour alone.
#pragma once
#include <vector>

#include "tools/screen-player/Image.h"

namespace ScreenPlayer {
struct Hsv {
    float h = 0, s = 0, v = 0;  // hue in degrees, saturation and value in 0..1
};
Hsv ToHsv(std::uint32_t pixel);
// The shorter way round the hue circle, in degrees.
float HueDistance(float a, float b);

// One stretch of plate seen row by row, nearest rows first: a single plate, or two plates
// side by side where the next one shows beside the end of the current one.
struct Segment {
    struct Row {
        int y;
        float left, right;
    };
    std::vector<Row> rows;
    int Bottom() const { return rows.front().y; }
    int Top() const { return rows.back().y; }
    float Width(std::size_t i) const { return rows[i].right - rows[i].left; }
    float Centre(std::size_t i) const { return (rows[i].left + rows[i].right) / 2; }
};

// A plate's centre and width in pixels on one screen row.
struct PlateAt {
    bool seen = false;
    float x = 0, y = 0, width = 0;
};

struct Sight {
    double time = 0;
    int width = 0, height = 0;  // of the window
    bool ball = false;
    float ballX = 0, ballY = 0, ballWidth = 0;
    // The shadow lies elsewhere than under the ball: the ball is in the air.
    bool shadowAhead = false;
    float shadowX = 0, shadowY = 0, shadowWidth = 0;
    bool shadowUnder = false;
    std::vector<Segment> segments;
    PlateAt current;       // the plate under the ball, at the ball's row
    PlateAt currentAhead;  // the same plate a little ahead of the ball
    int currentTop = 0;    // the row where the plate under the ball ends
    PlateAt next;          // the plate after it, at its nearest clear rows
    PlateAt underShadow;   // the plate the shadow lies on, at the shadow's row
    PlateAt track;         // the nearest plate at about the ball's height on the screen
    // A run is on screen: the world fills the window, no menu or popup lies over it.
    bool world = false;
};

// The colours a person gets used to: the plates' (they change now and then, slowly) and the sky's.
struct Palette {
    bool plateKnown = false;
    float plateHue = 0, plateSat = 0;
    float skyHue = 0, skySat = 0;
};

class Vision {
  public:
    Sight Look(const Image& frame);
    const Palette& Colours() const { return palette; }

  private:
    Palette palette;
    void LearnColours(const Image& frame);
    bool IsPlate(const Hsv& c) const;
    bool IsShadow(const Hsv& c) const;
    bool IsOnPlate(const Hsv& c) const;
    bool IsDark(const Hsv& c) const;
    bool IsBall(const Hsv& c) const;
    void FindBall(const Image& frame, Sight& sight) const;
    void FindShadow(const Image& frame, Sight& sight) const;
    void FindPlates(const Image& frame, Sight& sight) const;
    std::vector<std::pair<float, float>> Spans(const Image& frame, int y, float bridge) const;
};
}  // namespace ScreenPlayer
