// The two hands a person plays with: one dragging the mouse, one on the arrow keys.
#pragma once
#include <deque>
#include <utility>

#include "tools/screen-player/GameWindow.h"
#include "tools/screen-player/Player.h"

namespace ScreenPlayer {
class MouseHand : public Hand {
  public:
    MouseHand(GameWindow& window, Limits limits, Feel feel);
    // Puts the finger down in the play area, which also starts the run from the prepare screen.
    void Begin(double now);
    void Act(double now, double seen, const Aim& aim) override;
    void Release(double now) override;
    double Where() const override { return x; }

  private:
    GameWindow& window;
    Limits limits;
    Feel feel;
    double x = 0, y = 0, last = 0;
    bool down = false;
    double goal = 0;                             // where the hand is heading
    bool regrip = false;                         // lifted, on its way back to the middle
    std::deque<std::pair<double, double>> path;  // (time, x) the hand has been at
    double At(double when) const;
    void Step(double now);
};

class KeyHand : public Hand {
  public:
    KeyHand(GameWindow& window, Limits limits, Feel feel);
    void Act(double now, double seen, const Aim& aim) override;
    void Release(double now) override;
    double Where() const override { return held; }

  private:
    GameWindow& window;
    Limits limits;
    Feel feel;
    int held = 0;  // -1 left, 1 right
    double changed = -1;
    std::deque<std::pair<double, int>> presses;  // (time, key held from then on)
    // How far the held keys have carried the finger between two moments, in units.
    double Moved(double from, double to) const;
    void Hold(double now, int key);
};
}  // namespace ScreenPlayer
