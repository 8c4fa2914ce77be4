#include "tools/screen-player/Player.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ScreenPlayer {
Aim Chooser::Choose(const Sight& s) {
    Aim aim;
    if (!s.ball) return aim;
    const double units = feel.plateWidth;
    // The camera looks along the window's middle column: a point's place across the world is
    // its distance from that column times the units a pixel at its depth.
    const double middle = s.width / 2.0;
    auto world = [&](double x, double platePixels) { return (x - middle) * units / platePixels; };
    if (s.current.seen && s.current.width > 20) ballScale = units / s.current.width;
    if (ballScale <= 0) return aim;
    const double ball = (s.ballX - middle) * ballScale;

    // How soon the plate under the ball ends, from how fast its far edge comes down the screen.
    double soon = 1e9;
    if (s.current.seen) {
        const double top = s.currentTop;
        if (lastTop >= 0 && s.time > lastTime && std::fabs(top - lastTop) < 60) {
            const double v = (top - lastTop) / (s.time - lastTime);
            if (v > 0 && v < 3000) edgeSpeed = edgeSpeed > 0 ? 0.7 * edgeSpeed + 0.3 * v : v;
        }
        lastTop = top;
        lastTime = s.time;
        if (edgeSpeed > 30) soon = (s.current.y - top) / edgeSpeed;
    } else {
        lastTop = -1;
    }

    if (s.shadowAhead && s.underShadow.seen) {
        // In the air: bring the shadow onto the middle of the plate it falls on.
        aim.dx = (s.underShadow.x - s.shadowX) * units / s.underShadow.width;
        aim.why = "shadow";
    } else if (s.current.seen && s.next.seen && s.next.width > 40 && soon < switchAhead) {
        aim.dx = world(s.next.x, s.next.width) - ball;
        aim.why = "next";
    } else if (s.current.seen) {
        aim.dx = world(s.currentAhead.x, s.currentAhead.width) - ball;
        aim.why = "centre";
        aim.settled = soon > 1.0 && std::fabs(aim.dx) < 0.5;
    } else if (!s.shadowUnder && s.track.seen) {
        // In the air with no shadow to be seen: the ball would come down beside the track.
        aim.dx = world(s.track.x, s.track.width) - ball;
        aim.why = "track";
    } else {
        return aim;
    }
    // A plate seen too small to judge, or a misreading: no person throws the ball across the
    // whole track at once.
    if (std::fabs(aim.dx) > 8) return Aim{};
    recent.emplace_back(aim.why, aim.dx);
    if (recent.size() > 5) recent.pop_front();
    // Every reading of the last few frames counts, whatever it was read from: the shadow, the
    // plate under the ball and the one ahead all say where the ball should go.
    std::vector<double> same;
    for (const auto& reading : recent) same.push_back(reading.second);
    // A reading seen once or twice among the last few frames is not yet believed.
    if (same.size() < 3) return Aim{};
    std::nth_element(same.begin(), same.begin() + static_cast<std::ptrdiff_t>(same.size() / 2), same.end());
    aim.dx = same[same.size() / 2];
    aim.act = true;
    return aim;
}
}  // namespace ScreenPlayer
