// How a person plays from what they see: a choice of where the ball should go, made on what
// the eyes showed a reaction time ago, carried out by a hand that moves at a bounded speed.
#pragma once
#include <deque>
#include <functional>

#include "tools/screen-player/Vision.h"

namespace ScreenPlayer {
struct Limits {
    double reaction = 0.18;   // seconds from a frame on screen to the hand acting on it
    double handSpeed = 1400;  // window pixels a second the mouse hand moves at most
    double keyHold = 0.07;    // the shortest press a finger makes
    double keyRest = 0.05;    // the shortest pause between two presses
};

// What the player knows of the controls from practice: how far the ball goes for a pixel of
// drag, and how fast a held key carries it.
struct Feel {
    double unitsPerPixel = 1.0 / 38;
    double keyUnitsPerSecond = 12;
    double plateWidth = 6;  // the first levels' plates are all this wide
};

// The world offset (in units) the ball should move, from one sight.
struct Aim {
    bool act = false;
    double dx = 0;
    const char* why = "";
    bool settled = false;  // rolling steadily in the middle of a long plate: time to re-grip
};

class Chooser {
  public:
    explicit Chooser(Feel feel) : feel(feel) {}
    Aim Choose(const Sight& s);
    double switchAhead = 0.3;  // seconds before a plate's end the eyes go to the next one

  private:
    Feel feel;
    double ballScale = 0;  // units a pixel at the ball's distance, kept through flights
    double lastTop = -1, lastTime = 0, edgeSpeed = 0;
    // The last few readings: the eyes settle on a steady value, not on each frame's flicker.
    std::deque<std::pair<const char*, double>> recent;
};

class Hand {
  public:
    virtual ~Hand() = default;
    // Acts on an aim read from a sight taken at `seen`.
    virtual void Act(double now, double seen, const Aim& aim) = 0;
    virtual void Release(double now) = 0;
    // Where the hand is, for the log: the mouse's x or the key held.
    virtual double Where() const = 0;
};
}  // namespace ScreenPlayer
