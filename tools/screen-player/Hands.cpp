#include "tools/screen-player/Hands.h"

#include <X11/keysym.h>

#include <algorithm>
#include <cmath>

namespace ScreenPlayer {
MouseHand::MouseHand(GameWindow& window, Limits limits, Feel feel)
    : window(window), limits(limits), feel(feel) {}

void MouseHand::Begin(double now) {
    x = goal = window.Width() / 2.0;
    y = window.Height() * 0.62;
    last = now;
    window.MoveTo(x, y);
    window.Button(true);
    down = true;
    path.clear();
    path.emplace_back(now, x);
}

double MouseHand::At(double when) const {
    double at = x;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        at = it->second;
        if (it->first <= when) break;
    }
    return at;
}

void MouseHand::Step(double now) {
    const double dt = std::max(0.0, now - last);
    last = now;
    const double reach = limits.handSpeed * dt;
    const double before = x;
    x += std::clamp(goal - x, -reach, reach);
    if (x != before) window.MoveTo(x, y);
    path.emplace_back(now, x);
    while (path.size() > 2 && path.front().first < now - 2) path.pop_front();
    if (regrip && std::fabs(x - goal) < 1) {
        window.Button(true);
        down = true;
        regrip = false;
        // A new grip: what the hand did before no longer moves the ball.
        path.clear();
        path.emplace_back(now, x);
    }
}

void MouseHand::Act(double now, double seen, const Aim& aim) {
    const double w = window.Width();
    const double margin = 0.06 * w;
    if (!regrip && down && aim.act) {
        // The ball follows the hand with a short glide: the hand's place just before the sight
        // is where the ball was going then.
        const double wanted = At(seen - 0.05) + aim.dx / feel.unitsPerPixel;
        goal = std::clamp(wanted, margin, w - margin);
        const bool stuck =
            (wanted < margin && x <= margin + 1) || (wanted > w - margin && x >= w - margin - 1);
        const bool idle = aim.settled && std::fabs(x - w / 2) > 0.3 * w;
        if (stuck || idle) {
            // Out of room: lift the finger and put it down again in the middle.
            window.Button(false);
            down = false;
            regrip = true;
            goal = w / 2;
        }
    }
    Step(now);
}

void MouseHand::Release(double) {
    if (down) window.Button(false);
    down = false;
}

KeyHand::KeyHand(GameWindow& window, Limits limits, Feel feel) : window(window), limits(limits), feel(feel) {}

double KeyHand::Moved(double from, double to) const {
    double moved = 0;
    for (std::size_t i = 0; i < presses.size(); ++i) {
        const double a = std::max(from, presses[i].first);
        const double b = std::min(to, i + 1 < presses.size() ? presses[i + 1].first : to);
        if (b > a) moved += presses[i].second * (b - a);
    }
    return moved * feel.keyUnitsPerSecond;
}

void KeyHand::Hold(double now, int key) {
    if (key == held) return;
    if (held) window.Key(held < 0 ? XK_Left : XK_Right, false);
    if (key) window.Key(key < 0 ? XK_Left : XK_Right, true);
    held = key;
    changed = now;
    presses.emplace_back(now, key);
    while (presses.size() > 2 && presses[1].first < now - 3) presses.pop_front();
}

void KeyHand::Act(double now, double seen, const Aim& aim) {
    int want = 0;
    if (aim.act) {
        // What the keys have done since the sight still has to show on screen.
        const double left = aim.dx - Moved(seen, now);
        if (left > 0.3) want = 1;
        if (left < -0.3) want = -1;
        // Holding on: stop only once there is nothing left to go.
        if (held && want == 0 && left * held > 0.05) want = held;
    }
    if (want == held) return;
    const double since = now - changed;
    if (held && since < limits.keyHold) return;
    if (!held && since < limits.keyRest) return;
    if (held && want) {
        Hold(now, 0);  // a finger moves from one key to the other with a release between
        return;
    }
    Hold(now, want);
}

void KeyHand::Release(double now) {
    Hold(now, 0);
}
}  // namespace ScreenPlayer
